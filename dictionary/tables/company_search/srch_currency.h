#pragma once
// SRCH_CURRENCY: company-search catalogue: currencies with symbol, multiplier and
// whether VAT is charged.
#include "dictionary/table_frame.h"

#define TQ_SRCH_CURRENCY_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                   \
  TQ_F(DESCRIPTION, rt::Text<40>)     \
  TQ_F(CURRENCYSYMBOL, rt::Text<20>)  \
  TQ_F(MULTIPLIER, rt::Dec<11,4>)     \
  TQ_F(CHARGEVAT, int16_t)

#define TQ_SRCH_CURRENCY_KEYS(TQ_K) \
  TQ_K(IDKEY, rt::KEY_UNIQUE, "ID")

TQ_RECORD(SRCH_CURRENCY_RECORD, TQ_SRCH_CURRENCY_FIELDS, TQ_SRCH_CURRENCY_KEYS)

TQ_TABLE(SRCH_CURRENCY, SRC, SRCH_CURRENCY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "Search_Currency.tps")
