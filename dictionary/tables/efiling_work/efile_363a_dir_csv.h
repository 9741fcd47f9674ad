/*
 * Declares EF363DIR, a CSV table with no keys whose record is built from the director field list;
 * every field is text, dates included. It includes fil.h and name_variable.h, which the TQ_TABLE
 * line relies on for FIL::EF363ADIR and tq::tables::nameIn, because its file name comes from that
 * call rather than from a literal.
 */
#pragma once
// EFILE_363A_DIR_CSV: work file of an annual return's directors, one row per
// director, with the fields of the secretaries' file plus nationality, occupation
// and date of birth.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

// The list repeats the secretaries' list field for field, with NATIONALITY, OCCUPATION and DOB
// inserted after ADD_POSTCODE. A field added to one list does not appear in the other. The macro
// parameter is named F here and TQ_F in the other files; only its position matters to the
// expansion.
#define TQ_EFILE_363A_DIR_CSV_FIELDS(F)         \
  F(TITLE, rt::Text<50>)                        \
  F(SURNAME, rt::Text<160>)                     \
  F(FORENAMES, rt::Text<50>)                    \
  F(ADD1, rt::Text<50>)                         \
  F(ADD2, rt::Text<50>)                         \
  F(ADD3, rt::Text<50>)                         \
  F(ADD_TOWN, rt::Text<50>)                     \
  F(ADD_COUNTY, rt::Text<50>)                   \
  F(ADD_COUNTRY, rt::Text<50>)                  \
  F(ADD_POSTCODE, rt::Text<50>)                 \
  F(NATIONALITY, rt::Text<50>)                  \
  F(OCCUPATION, rt::Text<50>)                   \
  F(DOB, rt::Text<20>)                          \
  F(CORPORATE_INDICATOR, rt::Text<1>)           \
  F(ADDCOUNTRYISO, rt::Text<10>)                \
  F(SERVICEADDRESS1, rt::Text<200>)             \
  F(SERVICEADDRESS2, rt::Text<200>)             \
  F(SERVICEADDRESS3, rt::Text<200>)             \
  F(SERVICEADDRESSTOWN, rt::Text<200>)          \
  F(SERVICEADDRESSCOUNTY, rt::Text<200>)        \
  F(SERVICEADDRESSPOSTCODE, rt::Text<200>)      \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  F(SERVICEADDRESSCOUNTRY, rt::Text<200>)       \
  F(CORPORATEEEA, rt::Text<20>)                 \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  F(CORPORATEREGNO, rt::Text<20>)               \
  F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  F(CORPORATELEGALFORM, rt::Text<50>)           \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  F(PREVIOUS_SURNAME, rt::Text<200>)            \
  F(PREVIOUS_FORENAMES, rt::Text<200>)

// Defined empty, so the record has no keys.
#define TQ_EFILE_363A_DIR_CSV_KEYS(K)

// The .quote setting makes '|' the quote character for this CSV file.
TQ_RECORD(EFILE_363A_DIR_CSV_RECORD, TQ_EFILE_363A_DIR_CSV_FIELDS, TQ_EFILE_363A_DIR_CSV_KEYS)

TQ_TABLE(EFILE_363A_DIR_CSV, EF363DIR, EFILE_363A_DIR_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363ADIR>, .quote = '|')
