#pragma once
// DIVI_WAIVERS: dividend waivers: per dividend (DIVW:DIVIID) and member
// (DIVW:MEMBER_CO_ID) the waiver type and a percentage or a money amount waived;
// at most one waiver per dividend and member.
#include "dictionary/table_frame.h"

#define TQ_DIVI_WAIVERS_FIELDS(TQ_F) \
  TQ_F(DIVIID, int32_t)              \
  TQ_F(MEMBER_CO_ID, rt::Text<20>)   \
  TQ_F(WAIVERTYPE, rt::Text<1>)      \
  TQ_F(PERCENTAGE, rt::Dec<7,2>)     \
  TQ_F(MONETARYVALUE, rt::Dec<11,2>)

#define TQ_DIVI_WAIVERS_KEYS(TQ_K)                                   \
  TQ_K(DIVIIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIVIID")            \
  TQ_K(MEMBER_COIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_CO_ID") \
  TQ_K(DIVIID_MEMBERCOIDKEY, rt::KEY_UNIQUE, "DIVIID MEMBER_CO_ID")

TQ_RECORD(DIVI_WAIVERS_RECORD, TQ_DIVI_WAIVERS_FIELDS, TQ_DIVI_WAIVERS_KEYS)

TQ_TABLE(DIVI_WAIVERS, DIVW, DIVI_WAIVERS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "diviwaiv.tps", .password = rt::PasswordKind::Data, .encrypted = true)
