/*
 * Lists 53 columns of a person, builds XPERSON_RECORD from them with an empty key list, and
 * declares the XPERSON table under the XPER prefix with Csv storage and a file name from
 * nameIn<tq::XXPERSON>. Each use of the list applies the macro passed in once per entry, in the
 * order written. The last entry has no trailing backslash, so a new column added at the end needs
 * one on the NOTES line.
 */
#pragma once
// XPERSON: layout of a person (PERSON).
#include "dictionary/table_frame.h"

// The address uses named parts (ADDRESS1 to ADDRESS3, then town, county, postcode and country)
// rather than the numbered ADD columns of XDIRECTORS and XMEMBERS. ADDRESSPOSTCODE is rt::Text<15>
// and SORTCODE is rt::Text<8>, narrower than SERVICEADDRESSPOSTCODE and SORTCODE in XMEMBERS.
// Every column here that is not text is a uint8_t, including CORPORATE_INDICATOR and
// EXCLUDEFROMOTHERDIRS, which XDIRECTORS keeps as one-character text.
#define TQ_XPERSON_FIELDS(TQ_F)                    \
  TQ_F(UNIQUEREF, rt::Text<250>)                   \
  TQ_F(REFERENCE, rt::Text<20>)                    \
  TQ_F(GROUPID, rt::Text<20>)                      \
  TQ_F(SURNAME, rt::Text<160>)                     \
  TQ_F(FORENAMES, rt::Text<50>)                    \
  TQ_F(FILEDAS, rt::Text<250>)                     \
  TQ_F(TITLE, rt::Text<50>)                        \
  TQ_F(HONOURS, rt::Text<50>)                      \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)               \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)            \
  TQ_F(PREVIOUS_TITLE, rt::Text<50>)               \
  TQ_F(PREVIOUS_HONOURS, rt::Text<50>)             \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<50>)          \
  TQ_F(NATIONAILTY, rt::Text<50>)                  \
  TQ_F(DATE_BIRTH, rt::Text<10>)                   \
  TQ_F(ADDRESS1, rt::Text<50>)                     \
  TQ_F(ADDRESS2, rt::Text<50>)                     \
  TQ_F(ADDRESS3, rt::Text<50>)                     \
  TQ_F(ADDRESSTOWN, rt::Text<50>)                  \
  TQ_F(ADDRESSCOUNTY, rt::Text<50>)                \
  TQ_F(ADDRESSPOSTCODE, rt::Text<15>)              \
  TQ_F(ADDRESSCOUNTRY, rt::Text<50>)               \
  TQ_F(COUNTRYISO, rt::Text<10>)                   \
  TQ_F(EMAIL, rt::Text<50>)                        \
  TQ_F(PAYEENAME, rt::Text<100>)                   \
  TQ_F(NI_NUMBER, rt::Text<20>)                    \
  TQ_F(BACSREF, rt::Text<20>)                      \
  TQ_F(SORTCODE, rt::Text<8>)                      \
  TQ_F(ACCOUNTNO, rt::Text<20>)                    \
  TQ_F(PAYEECOMMENTS, rt::Text<50>)                \
  TQ_F(CORPORATE_INDICATOR, uint8_t)               \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  TQ_F(CORPORATEEEA, uint8_t)                      \
  TQ_F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  TQ_F(CORPORATEREGNO, rt::Text<20>)               \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)           \
  TQ_F(PAD_1, rt::Text<3>)                         \
  TQ_F(PAD_2, rt::Text<3>)                         \
  TQ_F(PAD_3, rt::Text<3>)                         \
  TQ_F(PAD_4, rt::Text<3>)                         \
  TQ_F(PAD_5, rt::Text<3>)                         \
  TQ_F(PAD_6, rt::Text<3>)                         \
  TQ_F(PAD_7, rt::Text<3>)                         \
  TQ_F(PAD_8, rt::Text<3>)                         \
  TQ_F(PAD_9, rt::Text<3>)                         \
  TQ_F(PAD_10, rt::Text<3>)                        \
  TQ_F(POSSIBLEDUPLICATE, uint8_t)                 \
  TQ_F(EXCLUDEFROMOTHERDIRS, uint8_t)              \
  TQ_F(SYNCOUTREQUIRED, uint8_t)                   \
  TQ_F(DONTEXPORTTOOZL, uint8_t)                   \
  TQ_F(NOTES, rt::Text<4000>)

// Expands to nothing, so UNIQUEREF is not declared as a key.
#define TQ_XPERSON_KEYS(TQ_K)

TQ_RECORD(XPERSON_RECORD, TQ_XPERSON_FIELDS, TQ_XPERSON_KEYS)

TQ_TABLE(XPERSON, XPER, XPERSON_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXPERSON>)
