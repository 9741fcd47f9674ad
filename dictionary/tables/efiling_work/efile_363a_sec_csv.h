/*
 * Declares EF363SEC, a CSV table with no keys whose record is built from the secretary field list;
 * every value, indicators included, is held as text. Its file name comes from
 * tq::tables::nameIn<FIL::EF363ASEC>. Unlike the directors' header, it includes only
 * table_frame.h.
 */
#pragma once
// EFILE_363A_SEC_CSV: work file of an annual return's secretaries, one row per
// secretary: names, address, corporate indicator, service address, corporate
// details, contact names of a corporate secretary and previous names.
#include "dictionary/table_frame.h"

// CORPORATE_INDICATOR is a one-character text. The service address has its own address lines,
// town, county, postcode, country code and country, separate from ADD1 to ADD_POSTCODE.
// EFILE_363A_DIR_CSV repeats these fields in this order, so a change here leaves that list
// unchanged.
#define TQ_EFILE_363A_SEC_CSV_FIELDS(TQ_F)         \
  TQ_F(TITLE, rt::Text<50>)                        \
  TQ_F(SURNAME, rt::Text<160>)                     \
  TQ_F(FORENAMES, rt::Text<50>)                    \
  TQ_F(ADD1, rt::Text<50>)                         \
  TQ_F(ADD2, rt::Text<50>)                         \
  TQ_F(ADD3, rt::Text<50>)                         \
  TQ_F(ADD_TOWN, rt::Text<50>)                     \
  TQ_F(ADD_COUNTY, rt::Text<50>)                   \
  TQ_F(ADD_COUNTRY, rt::Text<50>)                  \
  TQ_F(ADD_POSTCODE, rt::Text<50>)                 \
  TQ_F(CORPORATE_INDICATOR, rt::Text<1>)           \
  TQ_F(ADDCOUNTRYISO, rt::Text<10>)                \
  TQ_F(SERVICEADDRESS1, rt::Text<200>)             \
  TQ_F(SERVICEADDRESS2, rt::Text<200>)             \
  TQ_F(SERVICEADDRESS3, rt::Text<200>)             \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<200>)          \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<200>)        \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<200>)      \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<200>)       \
  TQ_F(CORPORATEEEA, rt::Text<20>)                 \
  TQ_F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  TQ_F(CORPORATEREGNO, rt::Text<20>)               \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)           \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  TQ_F(PREVIOUS_SURNAME, rt::Text<200>)            \
  TQ_F(PREVIOUS_FORENAMES, rt::Text<200>)

// Defined empty, so TQ_RECORD receives no keys.
#define TQ_EFILE_363A_SEC_CSV_KEYS(TQ_K)

// As in the other work files, '|' is the quote character.
TQ_RECORD(EFILE_363A_SEC_CSV_RECORD, TQ_EFILE_363A_SEC_CSV_FIELDS, TQ_EFILE_363A_SEC_CSV_KEYS)

TQ_TABLE(EFILE_363A_SEC_CSV, EF363SEC, EFILE_363A_SEC_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363ASEC>, .quote = '|')
