#pragma once
// PERSONMERGELOG: log of person merges: one record per record touched by a merge,
// with the action, the table (PLG:FILE), the person, appointment and membership
// identifiers and the name, address and company of the record as it was.
#include "dictionary/table_frame.h"

#define TQ_PERSONMERGELOG_FIELDS(F) \
  F(ACTION, rt::Text<7>)            \
  F(FILE, rt::Text<10>)             \
  F(PERSONID, int32_t)              \
  F(DIRECTORID, int32_t)            \
  F(MEMBERID, rt::Text<10>)         \
  F(GROUPID, rt::Text<20>)          \
  F(SURNAME, rt::Text<160>)         \
  F(FORENAMES, rt::Text<50>)        \
  F(TITLE, rt::Text<50>)            \
  F(ADDRESS1, rt::Text<50>)         \
  F(ADDRESS2, rt::Text<50>)         \
  F(ADDRESS3, rt::Text<50>)         \
  F(ADDRESSTOWN, rt::Text<50>)      \
  F(ADDRESSCOUNTY, rt::Text<50>)    \
  F(ADDRESSPOSTCODE, rt::Text<15>)  \
  F(ADDRESSCOUNTRY, rt::Text<50>)   \
  F(COMPANYNAME, rt::Text<160>)

#define TQ_PERSONMERGELOG_KEYS(K)                             \
  K(BYPERSONID, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")     \
  K(BYMEMBERID, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")     \
  K(BYDIRECTORID, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID") \
  K(BYSURNAME, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME")       \
  K(BYADDRESS1, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESS1")     \
  K(BYPOSTCODE, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSPOSTCODE")

TQ_RECORD(PERSONMERGELOG_RECORD, TQ_PERSONMERGELOG_FIELDS, TQ_PERSONMERGELOG_KEYS)

TQ_TABLE(PERSONMERGELOG, PLG, PERSONMERGELOG_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "P_M_Log.TPS")
