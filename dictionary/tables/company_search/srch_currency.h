#pragma once
// SRCH_CURRENCY: company-search catalogue: currencies with symbol, multiplier and
// whether VAT is charged.
#include "dictionary/table_frame.h"

#define TQ_SRCH_CURRENCY_FIELDS(F) \
  F(ID, int32_t)                   \
  F(DESCRIPTION, rt::Text<40>)     \
  F(CURRENCYSYMBOL, rt::Text<20>)  \
  F(MULTIPLIER, rt::Dec<11,4>)     \
  F(CHARGEVAT, int16_t)

#define TQ_SRCH_CURRENCY_KEYS(K) \
  K(IDKEY, rt::KEY_UNIQUE, "ID")

TQ_RECORD(SRCH_CURRENCY_RECORD, TQ_SRCH_CURRENCY_FIELDS, TQ_SRCH_CURRENCY_KEYS)

TQ_TABLE(SRCH_CURRENCY, SRC, SRCH_CURRENCY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "Search_Currency.tps")
