#pragma once
// CHDATA_SHAREHOLDINGS: shareholdings of one company in the Companies House data,
// each marked as present at Companies House, present in the system (member and
// holding) or matched: the system's holding identifier, member and person, folio,
// class, the number of shares at Companies House and in the system, names,
// address, joint holder and the dates entered and ceased.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_SHAREHOLDINGS_FIELDS(TQ_F) \
  TQ_F(EXISTSINCH, uint8_t)                  \
  TQ_F(EXISTSINOWN, uint8_t)                 \
  TQ_F(MEMBEREXISTSINOWN, uint8_t)           \
  TQ_F(MATCHED, uint8_t)                     \
  TQ_F(MEMSHQID, int32_t)                    \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)       \
  TQ_F(PERSONID, int32_t)                    \
  TQ_F(FOLIO, rt::Text<20>)                  \
  TQ_F(SHARECLASS, rt::Text<50>)             \
  TQ_F(NUMSHARES, rt::Dec<13,0>)             \
  TQ_F(OWNNUMSHARES, rt::Dec<13,0>)          \
  TQ_F(CORPORATEINDICATOR, uint8_t)          \
  TQ_F(TITLE, rt::Text<50>)                  \
  TQ_F(SURNAME, rt::Text<160>)               \
  TQ_F(FORENAME, rt::Text<50>)               \
  TQ_F(HONOURS, rt::Text<50>)                \
  TQ_F(PREMISE, rt::Text<100>)               \
  TQ_F(STREET, rt::Text<100>)                \
  TQ_F(THOROUGHFARE, rt::Text<100>)          \
  TQ_F(POSTTOWN, rt::Text<100>)              \
  TQ_F(COUNTY, rt::Text<100>)                \
  TQ_F(COUNTRYISO, rt::Text<10>)             \
  TQ_F(COUNTRY, rt::Text<50>)                \
  TQ_F(POSTCODE, rt::Text<15>)               \
  TQ_F(JOINTFORENAME, rt::Text<50>)          \
  TQ_F(JOINTSURNAME, rt::Text<160>)          \
  TQ_F(DATE_ENTERED, int32_t)                \
  TQ_F(DATE_CEASED, int32_t)

#define TQ_CHDATA_SHAREHOLDINGS_KEYS(TQ_K)                             \
  TQ_K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME FORENAME TITLE") \
  TQ_K(BYFOLIO, rt::KEY_DUP | rt::KEY_NOCASE, "FOLIO")                 \
  TQ_K(BYSHARECLASS_NAME, rt::KEY_DUP | rt::KEY_NOCASE, "SHARECLASS SURNAME FORENAME TITLE")

TQ_RECORD(CHDATA_SHAREHOLDINGS_RECORD, TQ_CHDATA_SHAREHOLDINGS_FIELDS, TQ_CHDATA_SHAREHOLDINGS_KEYS)

TQ_TABLE(CHDATA_SHAREHOLDINGS, CHDSH, CHDATA_SHAREHOLDINGS_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_Shareholdings")
