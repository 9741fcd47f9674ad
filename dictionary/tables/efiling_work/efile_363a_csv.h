#pragma once
// EFILE_363A_CSV: work record of an annual return (form 363a): return date, next
// return date, four SIC codes, the addresses of the registers of members and of
// debenture holders, whether a full list of shareholders is given, and the company
// type code.
#include "dictionary/table_frame.h"

#define TQ_EFILE_363A_CSV_FIELDS(TQ_F)          \
  TQ_F(ANNUALRETDATE, rt::Text<20>)             \
  TQ_F(NEXTARDATE, rt::Text<20>)                \
  TQ_F(SIC1, rt::Text<4>)                       \
  TQ_F(SIC2, rt::Text<4>)                       \
  TQ_F(SIC3, rt::Text<4>)                       \
  TQ_F(SIC4, rt::Text<4>)                       \
  TQ_F(REGMEMBERSADD_1, rt::Text<50>)           \
  TQ_F(REGMEMBERSADD_2, rt::Text<50>)           \
  TQ_F(REGMEMBERSADD_3, rt::Text<50>)           \
  TQ_F(REGMEMBERSADD_TOWN, rt::Text<50>)        \
  TQ_F(REGMEMBERSADD_COUNTY, rt::Text<50>)      \
  TQ_F(REGMEMBERSADD_COUNTRY, rt::Text<50>)     \
  TQ_F(REGMEMBERSADD_POSTCODE, rt::Text<50>)    \
  TQ_F(REGDEBENTURESADD_1, rt::Text<50>)        \
  TQ_F(REGDEBENTURESADD_2, rt::Text<50>)        \
  TQ_F(REGDEBENTURESADD_3, rt::Text<50>)        \
  TQ_F(REGDEBENTURESADD_TOWN, rt::Text<50>)     \
  TQ_F(REGDEBENTURESADD_COUNTY, rt::Text<50>)   \
  TQ_F(REGDEBENTURESADD_COUNTRY, rt::Text<50>)  \
  TQ_F(REGDEBENTURESADD_POSTCODE, rt::Text<50>) \
  TQ_F(LISTSHAREHOLDERS, rt::Text<1>)           \
  TQ_F(TYPECOMPANY, rt::Text<1>)

#define TQ_EFILE_363A_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_363A_CSV_RECORD, TQ_EFILE_363A_CSV_FIELDS, TQ_EFILE_363A_CSV_KEYS)

TQ_TABLE(EFILE_363A_CSV, EF363, EFILE_363A_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363A>, .quote = '|')
