/*
 * Gives the layout of MEMCDA.TXT as CSV rows with no keys, read alongside the officer rows of
 * DIRECTOR_CDA.
 */
#pragma once
// MEMBERS_CDA: member rows with a report code, read by the conversion program from
// "MEMCDA.TXT".
#include "dictionary/table_frame.h"

// COMPANYID is a number, but MEMBERID is text of up to 10 characters, and the entered and ceased
// dates stay as text.
#define TQ_MEMBERS_CDA_FIELDS(TQ_F)    \
  TQ_F(COMPANYID, int32_t)             \
  TQ_F(MEMBERID, rt::Text<10>)         \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>) \
  TQ_F(TITLE, rt::Text<10>)            \
  TQ_F(SURNAME, rt::Text<160>)         \
  TQ_F(FORENAMES, rt::Text<50>)        \
  TQ_F(ADD1, rt::Text<50>)             \
  TQ_F(ADD2, rt::Text<50>)             \
  TQ_F(ADD3, rt::Text<50>)             \
  TQ_F(ADD4, rt::Text<50>)             \
  TQ_F(ADD5, rt::Text<50>)             \
  TQ_F(DATE_ENTERED, rt::Text<20>)     \
  TQ_F(DATE_CEASED, rt::Text<20>)      \
  TQ_F(REPORTCODE, rt::Text<20>)       \
  TQ_F(NOTES, rt::Text<500>)

#define TQ_MEMBERS_CDA_KEYS(TQ_K)

TQ_RECORD(MEMBERS_CDA_RECORD, TQ_MEMBERS_CDA_FIELDS, TQ_MEMBERS_CDA_KEYS)

TQ_TABLE(MEMBERS_CDA, MEM_CDA, MEMBERS_CDA_RECORD, .kind = rt::StorageKind::Csv, .fileName = "MEMCDA.TXT")
