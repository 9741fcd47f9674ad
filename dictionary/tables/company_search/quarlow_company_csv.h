#pragma once
// QUARLOW_COMPANY_CSV: company-search order package: firm and account, reference,
// the ordered type, category and option, prices, description, the firm's
// reference, special instructions, e-mail address and the currency with its symbol
// and multiplier.
#include "dictionary/table_frame.h"

#define TQ_QUARLOW_COMPANY_CSV_FIELDS(TQ_F) \
  TQ_F(FIRMACCOUNTNUMBER, rt::Text<20>)     \
  TQ_F(FIRMNAME, rt::Text<100>)             \
  TQ_F(EFILE_REF, rt::Text<20>)             \
  TQ_F(TYPE_ID, int32_t)                    \
  TQ_F(CATEGORY_ID, int32_t)                \
  TQ_F(OPTION_ID, int32_t)                  \
  TQ_F(PRICE_NET, rt::Dec<7,2>)             \
  TQ_F(PRICE_VAT, rt::Dec<7,2>)             \
  TQ_F(DESCRIPTION, rt::Text<100>)          \
  TQ_F(OURREF, rt::Text<100>)               \
  TQ_F(SPECIALINSTR, rt::Text<400>)         \
  TQ_F(EMAIL_ADDRESS, rt::Text<200>)        \
  TQ_F(CURRENCY_ID, int32_t)                \
  TQ_F(CURRENCY_DESCR, rt::Text<50>)        \
  TQ_F(CURRENCY_SYMBOL, rt::Text<20>)       \
  TQ_F(CURRENCY_MULT, rt::Dec<11,4>)

#define TQ_QUARLOW_COMPANY_CSV_KEYS(TQ_K)

TQ_RECORD(QUARLOW_COMPANY_CSV_RECORD, TQ_QUARLOW_COMPANY_CSV_FIELDS, TQ_QUARLOW_COMPANY_CSV_KEYS)

TQ_TABLE(QUARLOW_COMPANY_CSV, ESC, QUARLOW_COMPANY_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::ES_COMP>, .quote = '|')
