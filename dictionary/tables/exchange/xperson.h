#pragma once
// XPERSON: layout of a person (PERSON).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XPERSON_FIELDS(F)                    \
  F(UNIQUEREF, rt::Text<250>)                   \
  F(REFERENCE, rt::Text<20>)                    \
  F(GROUPID, rt::Text<20>)                      \
  F(SURNAME, rt::Text<160>)                     \
  F(FORENAMES, rt::Text<50>)                    \
  F(FILEDAS, rt::Text<250>)                     \
  F(TITLE, rt::Text<50>)                        \
  F(HONOURS, rt::Text<50>)                      \
  F(PREVIOUS_NAME, rt::Text<160>)               \
  F(PREVIOUS_FORENAME, rt::Text<50>)            \
  F(PREVIOUS_TITLE, rt::Text<50>)               \
  F(PREVIOUS_HONOURS, rt::Text<50>)             \
  F(BUSINESS_OCCUPATION, rt::Text<50>)          \
  F(NATIONAILTY, rt::Text<50>)                  \
  F(DATE_BIRTH, rt::Text<10>)                   \
  F(ADDRESS1, rt::Text<50>)                     \
  F(ADDRESS2, rt::Text<50>)                     \
  F(ADDRESS3, rt::Text<50>)                     \
  F(ADDRESSTOWN, rt::Text<50>)                  \
  F(ADDRESSCOUNTY, rt::Text<50>)                \
  F(ADDRESSPOSTCODE, rt::Text<15>)              \
  F(ADDRESSCOUNTRY, rt::Text<50>)               \
  F(COUNTRYISO, rt::Text<10>)                   \
  F(EMAIL, rt::Text<50>)                        \
  F(PAYEENAME, rt::Text<100>)                   \
  F(NI_NUMBER, rt::Text<20>)                    \
  F(BACSREF, rt::Text<20>)                      \
  F(SORTCODE, rt::Text<8>)                      \
  F(ACCOUNTNO, rt::Text<20>)                    \
  F(PAYEECOMMENTS, rt::Text<50>)                \
  F(CORPORATE_INDICATOR, uint8_t)               \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  F(CORPORATEEEA, uint8_t)                      \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  F(CORPORATEREGNO, rt::Text<20>)               \
  F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  F(CORPORATELEGALFORM, rt::Text<50>)           \
  F(PAD_1, rt::Text<3>)                         \
  F(PAD_2, rt::Text<3>)                         \
  F(PAD_3, rt::Text<3>)                         \
  F(PAD_4, rt::Text<3>)                         \
  F(PAD_5, rt::Text<3>)                         \
  F(PAD_6, rt::Text<3>)                         \
  F(PAD_7, rt::Text<3>)                         \
  F(PAD_8, rt::Text<3>)                         \
  F(PAD_9, rt::Text<3>)                         \
  F(PAD_10, rt::Text<3>)                        \
  F(POSSIBLEDUPLICATE, uint8_t)                 \
  F(EXCLUDEFROMOTHERDIRS, uint8_t)              \
  F(SYNCOUTREQUIRED, uint8_t)                   \
  F(DONTEXPORTTOOZL, uint8_t)                   \
  F(NOTES, rt::Text<4000>)

#define TQ_XPERSON_KEYS(K)

TQ_RECORD(XPERSON_RECORD, TQ_XPERSON_FIELDS, TQ_XPERSON_KEYS)

TQ_TABLE(XPERSON, XPER, XPERSON_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXPERSON>)
