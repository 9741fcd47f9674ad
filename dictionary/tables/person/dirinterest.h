#pragma once
// DIRINTEREST: directors' interests: a director (DIRINT:DIRECTORID) interested in
// a member's holding (DIRINT:MEMBERID of company DIRINT:MEMBER_COMPANYID) from
// DIRINT:FROMDATE to DIRINT:TODATE, with a narrative and a flag that the shares
// are the director's own.
#include "dictionary/table_frame.h"

#define TQ_DIRINTEREST_FIELDS(F)                            \
  F(DIRECTORID, int32_t)                                    \
  F(MEMBERID, rt::Text<20>)                                 \
  F(MEMBER_COMPANYID, rt::Text<30>)                         \
  F(FROMDATE, int32_t)               /* shown as "From:" */ \
  F(TODATE, int32_t)                                        \
  F(NARRATIVE, rt::Text<50>)                                \
  F(OWNSHARES, uint8_t)

#define TQ_DIRINTEREST_KEYS(K)                                                   \
  K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID FROMDATE")          \
  K(DIRECTORSOWNSHARESKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID OWNSHARES") \
  K(MEMBERIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID DIRECTORID FROMDATE")   \
  K(MEMBERCOMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID")        \
  K(DIRIDMEMFROMDATEBERIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID MEMBERID FROMDATE")

TQ_RECORD(DIRINTEREST_RECORD, TQ_DIRINTEREST_FIELDS, TQ_DIRINTEREST_KEYS)

TQ_TABLE(DIRINTEREST, DIRINT, DIRINTEREST_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "dirinter.tps", .password = rt::PasswordKind::Data, .encrypted = true)
