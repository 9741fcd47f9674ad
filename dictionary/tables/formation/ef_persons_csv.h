#pragma once
// EF_PERSONS_CSV: formation package: one row per officer, subscriber or member,
// with the fields of EFDIRECTORS flattened into separate columns (ten other
// directorships in EFDCSV:OD1 to EFDCSV:OD10 and EFDCSV:ODN1 to EFDCSV:ODN10).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_EF_PERSONS_CSV_FIELDS(F)         \
  F(COMPANYNAME, rt::Text<200>)             \
  F(SURNAME, rt::Text<160>)                 \
  F(FORENAMES, rt::Text<50>)                \
  F(TITLE, rt::Text<50>)                    \
  F(HONOURS, rt::Text<50>)                  \
  F(PREVIOUS_NAME, rt::Text<160>)           \
  F(PREVIOUS_FORENAME, rt::Text<50>)        \
  F(DIRECTORFLAG, uint8_t)                  \
  F(SECFLAG, uint8_t)                       \
  F(MEMBERFLAG, uint8_t)                    \
  F(NOSHARES, int32_t)                      \
  F(BUSINESS_OCCUPATION, rt::Text<35>)      \
  F(NATIONAILTY, rt::Text<20>)              \
  F(DATE_BIRTH, rt::Text<20>)               \
  F(ADDRESS1, rt::Text<50>)                 \
  F(ADDRESS2, rt::Text<50>)                 \
  F(ADDRESSTOWN, rt::Text<50>)              \
  F(ADDRESSCOUNTY, rt::Text<50>)            \
  F(ADDRESSPOSTCODE, rt::Text<50>)          \
  F(ADDRESSCOUNTRY, rt::Text<50>)           \
  F(OD1, rt::Text<200>)                     \
  F(OD2, rt::Text<200>)                     \
  F(OD3, rt::Text<200>)                     \
  F(OD4, rt::Text<200>)                     \
  F(OD5, rt::Text<200>)                     \
  F(OD6, rt::Text<200>)                     \
  F(OD7, rt::Text<200>)                     \
  F(OD8, rt::Text<200>)                     \
  F(OD9, rt::Text<200>)                     \
  F(OD10, rt::Text<200>)                    \
  F(JOINT_SURNAME, rt::Text<160>)           \
  F(JOINT_FORENAMES, rt::Text<50>)          \
  F(JOINT_TITLE, rt::Text<50>)              \
  F(ODN1, rt::Text<20>)                     \
  F(ODN2, rt::Text<20>)                     \
  F(ODN3, rt::Text<20>)                     \
  F(ODN4, rt::Text<20>)                     \
  F(ODN5, rt::Text<20>)                     \
  F(ODN6, rt::Text<20>)                     \
  F(ODN7, rt::Text<20>)                     \
  F(ODN8, rt::Text<20>)                     \
  F(ODN9, rt::Text<20>)                     \
  F(ODN10, rt::Text<20>)                    \
  F(PAI1, rt::Text<3>)                      \
  F(PAI2, rt::Text<3>)                      \
  F(PAI3, rt::Text<3>)                      \
  F(PAD1, rt::Text<3>)                      \
  F(PAD2, rt::Text<3>)                      \
  F(PAD3, rt::Text<3>)                      \
  F(PAD_1, rt::Text<3>)                     \
  F(PAD_2, rt::Text<3>)                     \
  F(PAD_3, rt::Text<3>)                     \
  F(PAD_4, rt::Text<3>)                     \
  F(PAD_5, rt::Text<3>)                     \
  F(PAD_6, rt::Text<3>)                     \
  F(PAD_7, rt::Text<3>)                     \
  F(PAD_8, rt::Text<3>)                     \
  F(PAD_9, rt::Text<3>)                     \
  F(PAD_ERROR, int16_t)                     \
  F(COMPANY_FLAG, int16_t)                  \
  F(COMPANY_SURNAME, rt::Text<160>)         \
  F(COMPANY_FORENAMES, rt::Text<50>)        \
  F(ID, int32_t)                            \
  F(CHAIRMANFLAG, int16_t)                  \
  F(NOSHARES_B, int32_t)                    \
  F(ADDRESS3, rt::Text<50>)                 \
  F(ADDRESSCOUNTRYISO, rt::Text<20>)        \
  F(SERVICEADDRESS1, rt::Text<50>)          \
  F(SERVICEADDRESS2, rt::Text<50>)          \
  F(SERVICEADDRESS3, rt::Text<50>)          \
  F(SERVICEADDRESSTOWN, rt::Text<50>)       \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)     \
  F(SERVICEADDRESSPOSTCODE, rt::Text<50>)   \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<20>) \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)    \
  F(CORPORATEPLACEREG, rt::Text<50>)        \
  F(CORPORATEREGNO, rt::Text<20>)           \
  F(CORPORATEEEA, rt::Text<1>)              \
  F(CORPORATELAWGOVERNED, rt::Text<50>)     \
  F(CORPORATELEGALFORM, rt::Text<50>)

#define TQ_EF_PERSONS_CSV_KEYS(K)

TQ_RECORD(EF_PERSONS_CSV_RECORD, TQ_EF_PERSONS_CSV_FIELDS, TQ_EF_PERSONS_CSV_KEYS)

TQ_TABLE(EF_PERSONS_CSV, EFDCSV, EF_PERSONS_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_PERS>)
