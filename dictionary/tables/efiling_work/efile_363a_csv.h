#pragma once
// EFILE_363A_CSV: work record of an annual return (form 363a): return date, next
// return date, four SIC codes, the addresses of the registers of members and of
// debenture holders, whether a full list of shareholders is given, and the company
// type code.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_EFILE_363A_CSV_FIELDS(F)          \
  F(ANNUALRETDATE, rt::Text<20>)             \
  F(NEXTARDATE, rt::Text<20>)                \
  F(SIC1, rt::Text<4>)                       \
  F(SIC2, rt::Text<4>)                       \
  F(SIC3, rt::Text<4>)                       \
  F(SIC4, rt::Text<4>)                       \
  F(REGMEMBERSADD_1, rt::Text<50>)           \
  F(REGMEMBERSADD_2, rt::Text<50>)           \
  F(REGMEMBERSADD_3, rt::Text<50>)           \
  F(REGMEMBERSADD_TOWN, rt::Text<50>)        \
  F(REGMEMBERSADD_COUNTY, rt::Text<50>)      \
  F(REGMEMBERSADD_COUNTRY, rt::Text<50>)     \
  F(REGMEMBERSADD_POSTCODE, rt::Text<50>)    \
  F(REGDEBENTURESADD_1, rt::Text<50>)        \
  F(REGDEBENTURESADD_2, rt::Text<50>)        \
  F(REGDEBENTURESADD_3, rt::Text<50>)        \
  F(REGDEBENTURESADD_TOWN, rt::Text<50>)     \
  F(REGDEBENTURESADD_COUNTY, rt::Text<50>)   \
  F(REGDEBENTURESADD_COUNTRY, rt::Text<50>)  \
  F(REGDEBENTURESADD_POSTCODE, rt::Text<50>) \
  F(LISTSHAREHOLDERS, rt::Text<1>)           \
  F(TYPECOMPANY, rt::Text<1>)

#define TQ_EFILE_363A_CSV_KEYS(K)

TQ_RECORD(EFILE_363A_CSV_RECORD, TQ_EFILE_363A_CSV_FIELDS, TQ_EFILE_363A_CSV_KEYS)

TQ_TABLE(EFILE_363A_CSV, EF363, EFILE_363A_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363A>, .quote = '|')
