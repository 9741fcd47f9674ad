#pragma once
// MEMBERS_CDA: member rows with a report code, read by the conversion program from
// "MEMCDA.TXT".
#include "dictionary/table_frame.h"

#define TQ_MEMBERS_CDA_FIELDS(F)    \
  F(COMPANYID, int32_t)             \
  F(MEMBERID, rt::Text<10>)         \
  F(MEMBER_COMPANYID, rt::Text<20>) \
  F(TITLE, rt::Text<10>)            \
  F(SURNAME, rt::Text<160>)         \
  F(FORENAMES, rt::Text<50>)        \
  F(ADD1, rt::Text<50>)             \
  F(ADD2, rt::Text<50>)             \
  F(ADD3, rt::Text<50>)             \
  F(ADD4, rt::Text<50>)             \
  F(ADD5, rt::Text<50>)             \
  F(DATE_ENTERED, rt::Text<20>)     \
  F(DATE_CEASED, rt::Text<20>)      \
  F(REPORTCODE, rt::Text<20>)       \
  F(NOTES, rt::Text<500>)

#define TQ_MEMBERS_CDA_KEYS(K)

TQ_RECORD(MEMBERS_CDA_RECORD, TQ_MEMBERS_CDA_FIELDS, TQ_MEMBERS_CDA_KEYS)

TQ_TABLE(MEMBERS_CDA, MEM_CDA, MEMBERS_CDA_RECORD, .kind = rt::StorageKind::Csv, .fileName = "MEMCDA.TXT")
