/*
 * Declares the flat CSV record for the people of a formation package, and the CSV-stored table
 * that reads it, whose file name comes at run time from nameIn<FIL::EF_PERS> rather than from a
 * literal. The field list is an X-macro: it only calls the TQ_F it is handed, once per entry and
 * in the order written, and TQ_RECORD receives it together with an empty key list. The arrays and
 * repeated slots of EFDIRECTORS appear here as numbered scalar columns, so no field type holds a
 * comma and any two-argument callback can expand the list.
 */
#pragma once
// EF_PERSONS_CSV: formation package: one row per officer, subscriber or member,
// with the fields of EFDIRECTORS flattened into separate columns (ten other
// directorships in EFDCSV:OD1 to EFDCSV:OD10 and EFDCSV:ODN1 to EFDCSV:ODN10).
#include "dictionary/table_frame.h"

// Names match EFDIRECTORS but types and order do not always. DATE_BIRTH is Text<20> here and
// int32_t there. CORPORATEEEA is Text<1> against uint8_t, and PAI1 to PAI3 are Text<3> against
// Text<2> elements. COMPANYNAME and OD1 to OD10 hold 200 against 160, and JOINT_FORENAMES is
// JOINT_FORENAME there. ADDRESS3 and the service address come late here, so pair columns by name,
// not by position. PAD1 to PAD3 and PAD_1 to PAD_9 are distinct columns, and no column carries PAC
// or SERVICEADDRESSOPTION.
#define TQ_EF_PERSONS_CSV_FIELDS(TQ_F)         \
  TQ_F(COMPANYNAME, rt::Text<200>)             \
  TQ_F(SURNAME, rt::Text<160>)                 \
  TQ_F(FORENAMES, rt::Text<50>)                \
  TQ_F(TITLE, rt::Text<50>)                    \
  TQ_F(HONOURS, rt::Text<50>)                  \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)           \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)        \
  TQ_F(DIRECTORFLAG, uint8_t)                  \
  TQ_F(SECFLAG, uint8_t)                       \
  TQ_F(MEMBERFLAG, uint8_t)                    \
  TQ_F(NOSHARES, int32_t)                      \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<35>)      \
  TQ_F(NATIONAILTY, rt::Text<20>)              \
  TQ_F(DATE_BIRTH, rt::Text<20>)               \
  TQ_F(ADDRESS1, rt::Text<50>)                 \
  TQ_F(ADDRESS2, rt::Text<50>)                 \
  TQ_F(ADDRESSTOWN, rt::Text<50>)              \
  TQ_F(ADDRESSCOUNTY, rt::Text<50>)            \
  TQ_F(ADDRESSPOSTCODE, rt::Text<50>)          \
  TQ_F(ADDRESSCOUNTRY, rt::Text<50>)           \
  TQ_F(OD1, rt::Text<200>)                     \
  TQ_F(OD2, rt::Text<200>)                     \
  TQ_F(OD3, rt::Text<200>)                     \
  TQ_F(OD4, rt::Text<200>)                     \
  TQ_F(OD5, rt::Text<200>)                     \
  TQ_F(OD6, rt::Text<200>)                     \
  TQ_F(OD7, rt::Text<200>)                     \
  TQ_F(OD8, rt::Text<200>)                     \
  TQ_F(OD9, rt::Text<200>)                     \
  TQ_F(OD10, rt::Text<200>)                    \
  TQ_F(JOINT_SURNAME, rt::Text<160>)           \
  TQ_F(JOINT_FORENAMES, rt::Text<50>)          \
  TQ_F(JOINT_TITLE, rt::Text<50>)              \
  TQ_F(ODN1, rt::Text<20>)                     \
  TQ_F(ODN2, rt::Text<20>)                     \
  TQ_F(ODN3, rt::Text<20>)                     \
  TQ_F(ODN4, rt::Text<20>)                     \
  TQ_F(ODN5, rt::Text<20>)                     \
  TQ_F(ODN6, rt::Text<20>)                     \
  TQ_F(ODN7, rt::Text<20>)                     \
  TQ_F(ODN8, rt::Text<20>)                     \
  TQ_F(ODN9, rt::Text<20>)                     \
  TQ_F(ODN10, rt::Text<20>)                    \
  TQ_F(PAI1, rt::Text<3>)                      \
  TQ_F(PAI2, rt::Text<3>)                      \
  TQ_F(PAI3, rt::Text<3>)                      \
  TQ_F(PAD1, rt::Text<3>)                      \
  TQ_F(PAD2, rt::Text<3>)                      \
  TQ_F(PAD3, rt::Text<3>)                      \
  TQ_F(PAD_1, rt::Text<3>)                     \
  TQ_F(PAD_2, rt::Text<3>)                     \
  TQ_F(PAD_3, rt::Text<3>)                     \
  TQ_F(PAD_4, rt::Text<3>)                     \
  TQ_F(PAD_5, rt::Text<3>)                     \
  TQ_F(PAD_6, rt::Text<3>)                     \
  TQ_F(PAD_7, rt::Text<3>)                     \
  TQ_F(PAD_8, rt::Text<3>)                     \
  TQ_F(PAD_9, rt::Text<3>)                     \
  TQ_F(PAD_ERROR, int16_t)                     \
  TQ_F(COMPANY_FLAG, int16_t)                  \
  TQ_F(COMPANY_SURNAME, rt::Text<160>)         \
  TQ_F(COMPANY_FORENAMES, rt::Text<50>)        \
  TQ_F(ID, int32_t)                            \
  TQ_F(CHAIRMANFLAG, int16_t)                  \
  TQ_F(NOSHARES_B, int32_t)                    \
  TQ_F(ADDRESS3, rt::Text<50>)                 \
  TQ_F(ADDRESSCOUNTRYISO, rt::Text<20>)        \
  TQ_F(SERVICEADDRESS1, rt::Text<50>)          \
  TQ_F(SERVICEADDRESS2, rt::Text<50>)          \
  TQ_F(SERVICEADDRESS3, rt::Text<50>)          \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<50>)       \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<50>)     \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<50>)   \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<20>) \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<50>)    \
  TQ_F(CORPORATEPLACEREG, rt::Text<50>)        \
  TQ_F(CORPORATEREGNO, rt::Text<20>)           \
  TQ_F(CORPORATEEEA, rt::Text<1>)              \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)     \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)

// Expands to nothing whatever callback it gets, so the record declares no keys. A key added here
// would name fields from the list above in a space-separated string, as EFDIRECTORS does.
#define TQ_EF_PERSONS_CSV_KEYS(TQ_K)

// formation_tables.cpp registers the table below with nullptr, as a base table. Its .name = value
// options reach TQ_TABLE as separate macro arguments, one per comma, so TQ_TABLE has to accept
// them variadically. As designated initializers, they must follow the member order of the struct
// they fill.
TQ_RECORD(EF_PERSONS_CSV_RECORD, TQ_EF_PERSONS_CSV_FIELDS, TQ_EF_PERSONS_CSV_KEYS)

TQ_TABLE(EF_PERSONS_CSV, EFDCSV, EF_PERSONS_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_PERS>)
