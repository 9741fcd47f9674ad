#pragma once
// DIRINTEREST: directors' interests: a director (DIRINT:DIRECTORID) interested in
// a member's holding (DIRINT:MEMBERID of company DIRINT:MEMBER_COMPANYID) from
// DIRINT:FROMDATE to DIRINT:TODATE, with a narrative and a flag that the shares
// are the director's own.
#include "dictionary/table_frame.h"

#define TQ_DIRINTEREST_FIELDS(TQ_F)                            \
  TQ_F(DIRECTORID, int32_t)                                    \
  TQ_F(MEMBERID, rt::Text<20>)                                 \
  TQ_F(MEMBER_COMPANYID, rt::Text<30>)                         \
  TQ_F(FROMDATE, int32_t)               /* shown as "From:" */ \
  TQ_F(TODATE, int32_t)                                        \
  TQ_F(NARRATIVE, rt::Text<50>)                                \
  TQ_F(OWNSHARES, uint8_t)

#define TQ_DIRINTEREST_KEYS(TQ_K)                                                   \
  TQ_K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID FROMDATE")          \
  TQ_K(DIRECTORSOWNSHARESKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID OWNSHARES") \
  TQ_K(MEMBERIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID DIRECTORID FROMDATE")   \
  TQ_K(MEMBERCOMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID")        \
  TQ_K(DIRIDMEMFROMDATEBERIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID MEMBERID FROMDATE")

TQ_RECORD(DIRINTEREST_RECORD, TQ_DIRINTEREST_FIELDS, TQ_DIRINTEREST_KEYS)

TQ_TABLE(DIRINTEREST, DIRINT, DIRINTEREST_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "dirinter.tps", .password = rt::PasswordKind::Data, .encrypted = true)
