#pragma once
// CHDATA_SHAREHOLDINGS: shareholdings of one company in the Companies House data,
// each marked as present at Companies House, present in the system (member and
// holding) or matched: the system's holding identifier, member and person, folio,
// class, the number of shares at Companies House and in the system, names,
// address, joint holder and the dates entered and ceased.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_SHAREHOLDINGS_FIELDS(F) \
  F(EXISTSINCH, uint8_t)                  \
  F(EXISTSINOWN, uint8_t)                 \
  F(MEMBEREXISTSINOWN, uint8_t)           \
  F(MATCHED, uint8_t)                     \
  F(MEMSHQID, int32_t)                    \
  F(MEMBER_COMPANYID, rt::Text<20>)       \
  F(PERSONID, int32_t)                    \
  F(FOLIO, rt::Text<20>)                  \
  F(SHARECLASS, rt::Text<50>)             \
  F(NUMSHARES, rt::Dec<13,0>)             \
  F(OWNNUMSHARES, rt::Dec<13,0>)          \
  F(CORPORATEINDICATOR, uint8_t)          \
  F(TITLE, rt::Text<50>)                  \
  F(SURNAME, rt::Text<160>)               \
  F(FORENAME, rt::Text<50>)               \
  F(HONOURS, rt::Text<50>)                \
  F(PREMISE, rt::Text<100>)               \
  F(STREET, rt::Text<100>)                \
  F(THOROUGHFARE, rt::Text<100>)          \
  F(POSTTOWN, rt::Text<100>)              \
  F(COUNTY, rt::Text<100>)                \
  F(COUNTRYISO, rt::Text<10>)             \
  F(COUNTRY, rt::Text<50>)                \
  F(POSTCODE, rt::Text<15>)               \
  F(JOINTFORENAME, rt::Text<50>)          \
  F(JOINTSURNAME, rt::Text<160>)          \
  F(DATE_ENTERED, int32_t)                \
  F(DATE_CEASED, int32_t)

#define TQ_CHDATA_SHAREHOLDINGS_KEYS(K)                             \
  K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME FORENAME TITLE") \
  K(BYFOLIO, rt::KEY_DUP | rt::KEY_NOCASE, "FOLIO")                 \
  K(BYSHARECLASS_NAME, rt::KEY_DUP | rt::KEY_NOCASE, "SHARECLASS SURNAME FORENAME TITLE")

TQ_RECORD(CHDATA_SHAREHOLDINGS_RECORD, TQ_CHDATA_SHAREHOLDINGS_FIELDS, TQ_CHDATA_SHAREHOLDINGS_KEYS)

TQ_TABLE(CHDATA_SHAREHOLDINGS, CHDSH, CHDATA_SHAREHOLDINGS_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_Shareholdings")
