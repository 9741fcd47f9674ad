#pragma once
// PERSONMERGELOG: log of person merges: one record per record touched by a merge,
// with the action, the table (PLG:FILE), the person, appointment and membership
// identifiers and the name, address and company of the record as it was.
#include "dictionary/table_frame.h"

#define TQ_PERSONMERGELOG_FIELDS(TQ_F) \
  TQ_F(ACTION, rt::Text<7>)            \
  TQ_F(FILE, rt::Text<10>)             \
  TQ_F(PERSONID, int32_t)              \
  TQ_F(DIRECTORID, int32_t)            \
  TQ_F(MEMBERID, rt::Text<10>)         \
  TQ_F(GROUPID, rt::Text<20>)          \
  TQ_F(SURNAME, rt::Text<160>)         \
  TQ_F(FORENAMES, rt::Text<50>)        \
  TQ_F(TITLE, rt::Text<50>)            \
  TQ_F(ADDRESS1, rt::Text<50>)         \
  TQ_F(ADDRESS2, rt::Text<50>)         \
  TQ_F(ADDRESS3, rt::Text<50>)         \
  TQ_F(ADDRESSTOWN, rt::Text<50>)      \
  TQ_F(ADDRESSCOUNTY, rt::Text<50>)    \
  TQ_F(ADDRESSPOSTCODE, rt::Text<15>)  \
  TQ_F(ADDRESSCOUNTRY, rt::Text<50>)   \
  TQ_F(COMPANYNAME, rt::Text<160>)

#define TQ_PERSONMERGELOG_KEYS(TQ_K)                             \
  TQ_K(BYPERSONID, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")     \
  TQ_K(BYMEMBERID, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")     \
  TQ_K(BYDIRECTORID, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID") \
  TQ_K(BYSURNAME, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME")       \
  TQ_K(BYADDRESS1, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESS1")     \
  TQ_K(BYPOSTCODE, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSPOSTCODE")

TQ_RECORD(PERSONMERGELOG_RECORD, TQ_PERSONMERGELOG_FIELDS, TQ_PERSONMERGELOG_KEYS)

TQ_TABLE(PERSONMERGELOG, PLG, PERSONMERGELOG_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "P_M_Log.TPS")
