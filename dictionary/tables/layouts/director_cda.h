/*
 * Gives the fixed layout of DIRCDA.TXT as CSV rows: two numeric identifiers followed by text for
 * everything else, with no index over them.
 */
#pragma once
// DIRECTOR_CDA: officer rows with a report code, read by the conversion program
// from "DIRCDA.TXT".
#include "dictionary/table_frame.h"

// Only COMPANYID and DIRECTORID are numbers. MEMBERID and every date stay as text, so any date
// comparison or arithmetic needs a conversion first. Names and addresses are narrower here than in
// DIRECTORSTOIMPORT.
#define TQ_DIRECTOR_CDA_FIELDS(TQ_F)      \
  TQ_F(COMPANYID, int32_t)                \
  TQ_F(DIRECTORID, int32_t)               \
  TQ_F(DIRECTORFLAG, rt::Text<30>)        \
  TQ_F(MEMBERID, rt::Text<20>)            \
  TQ_F(SURNAME, rt::Text<160>)            \
  TQ_F(FORENAMES, rt::Text<50>)           \
  TQ_F(TITLE, rt::Text<50>)               \
  TQ_F(HONOURS, rt::Text<20>)             \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)      \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)   \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<35>) \
  TQ_F(NATIONAILTY, rt::Text<20>)         \
  TQ_F(DATE_BIRTH, rt::Text<20>)          \
  TQ_F(ADD1, rt::Text<50>)                \
  TQ_F(ADD2, rt::Text<50>)                \
  TQ_F(ADD3, rt::Text<50>)                \
  TQ_F(ADD4, rt::Text<50>)                \
  TQ_F(ADD5, rt::Text<50>)                \
  TQ_F(ADD_COUNTRY, rt::Text<50>)         \
  TQ_F(DATE_APPOINTED, rt::Text<20>)      \
  TQ_F(DATE_APP_FILED, rt::Text<20>)      \
  TQ_F(DATE_LEFT, rt::Text<20>)           \
  TQ_F(DATE_LEFT_FILED, rt::Text<20>)     \
  TQ_F(REASON_LEFT, rt::Text<80>)         \
  TQ_F(REPORTCODE, rt::Text<20>)          \
  TQ_F(NOTES, rt::Text<500>)

// No keys, so rows cannot be looked up by key and come in file order.
#define TQ_DIRECTOR_CDA_KEYS(TQ_K)

TQ_RECORD(DIRECTOR_CDA_RECORD, TQ_DIRECTOR_CDA_FIELDS, TQ_DIRECTOR_CDA_KEYS)

TQ_TABLE(DIRECTOR_CDA, DIR_CDA, DIRECTOR_CDA_RECORD, .kind = rt::StorageKind::Csv, .fileName = "DIRCDA.TXT")
