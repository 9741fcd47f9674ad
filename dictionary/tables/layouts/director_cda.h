#pragma once
// DIRECTOR_CDA: officer rows with a report code, read by the conversion program
// from "DIRCDA.TXT".
#include "dictionary/table_frame.h"

#define TQ_DIRECTOR_CDA_FIELDS(F)      \
  F(COMPANYID, int32_t)                \
  F(DIRECTORID, int32_t)               \
  F(DIRECTORFLAG, rt::Text<30>)        \
  F(MEMBERID, rt::Text<20>)            \
  F(SURNAME, rt::Text<160>)            \
  F(FORENAMES, rt::Text<50>)           \
  F(TITLE, rt::Text<50>)               \
  F(HONOURS, rt::Text<20>)             \
  F(PREVIOUS_NAME, rt::Text<160>)      \
  F(PREVIOUS_FORENAME, rt::Text<50>)   \
  F(BUSINESS_OCCUPATION, rt::Text<35>) \
  F(NATIONAILTY, rt::Text<20>)         \
  F(DATE_BIRTH, rt::Text<20>)          \
  F(ADD1, rt::Text<50>)                \
  F(ADD2, rt::Text<50>)                \
  F(ADD3, rt::Text<50>)                \
  F(ADD4, rt::Text<50>)                \
  F(ADD5, rt::Text<50>)                \
  F(ADD_COUNTRY, rt::Text<50>)         \
  F(DATE_APPOINTED, rt::Text<20>)      \
  F(DATE_APP_FILED, rt::Text<20>)      \
  F(DATE_LEFT, rt::Text<20>)           \
  F(DATE_LEFT_FILED, rt::Text<20>)     \
  F(REASON_LEFT, rt::Text<80>)         \
  F(REPORTCODE, rt::Text<20>)          \
  F(NOTES, rt::Text<500>)

#define TQ_DIRECTOR_CDA_KEYS(K)

TQ_RECORD(DIRECTOR_CDA_RECORD, TQ_DIRECTOR_CDA_FIELDS, TQ_DIRECTOR_CDA_KEYS)

TQ_TABLE(DIRECTOR_CDA, DIR_CDA, DIRECTOR_CDA_RECORD, .kind = rt::StorageKind::Csv, .fileName = "DIRCDA.TXT")
