#pragma once
// QUARLOW_COMPANY_CSV: company-search order package: firm and account, reference,
// the ordered type, category and option, prices, description, the firm's
// reference, special instructions, e-mail address and the currency with its symbol
// and multiplier.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_QUARLOW_COMPANY_CSV_FIELDS(F) \
  F(FIRMACCOUNTNUMBER, rt::Text<20>)     \
  F(FIRMNAME, rt::Text<100>)             \
  F(EFILE_REF, rt::Text<20>)             \
  F(TYPE_ID, int32_t)                    \
  F(CATEGORY_ID, int32_t)                \
  F(OPTION_ID, int32_t)                  \
  F(PRICE_NET, rt::Dec<7,2>)             \
  F(PRICE_VAT, rt::Dec<7,2>)             \
  F(DESCRIPTION, rt::Text<100>)          \
  F(OURREF, rt::Text<100>)               \
  F(SPECIALINSTR, rt::Text<400>)         \
  F(EMAIL_ADDRESS, rt::Text<200>)        \
  F(CURRENCY_ID, int32_t)                \
  F(CURRENCY_DESCR, rt::Text<50>)        \
  F(CURRENCY_SYMBOL, rt::Text<20>)       \
  F(CURRENCY_MULT, rt::Dec<11,4>)

#define TQ_QUARLOW_COMPANY_CSV_KEYS(K)

TQ_RECORD(QUARLOW_COMPANY_CSV_RECORD, TQ_QUARLOW_COMPANY_CSV_FIELDS, TQ_QUARLOW_COMPANY_CSV_KEYS)

TQ_TABLE(QUARLOW_COMPANY_CSV, ESC, QUARLOW_COMPANY_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::ES_COMP>, .quote = '|')
