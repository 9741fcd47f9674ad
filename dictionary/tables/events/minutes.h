#pragma once
// MINUTES: minutes per company: identifier, date, description, place held,
// subject, a flag that the narrative is rich text, and the narrative memo of up to
// 64000 bytes.
#include "dictionary/table_frame.h"

#define TQ_MINUTES_FIELDS(TQ_F)   \
  TQ_F(COMPANYID, int32_t)        \
  TQ_F(ID, int32_t)               \
  TQ_F(DATE, int32_t)             \
  TQ_F(DESCRIPTION, rt::Text<50>) \
  TQ_F(PLACEHELD, rt::Text<50>)   \
  TQ_F(SUBJECT, rt::Text<50>)     \
  TQ_F(RTF, uint8_t)              \
  TQ_F(NARRATIVE, rt::Memo<64000>)

#define TQ_MINUTES_KEYS(TQ_K)                                        \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DATE") \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")

TQ_RECORD(MINUTES_RECORD, TQ_MINUTES_FIELDS, TQ_MINUTES_KEYS)

TQ_TABLE(MINUTES, MIN, MINUTES_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "minutes.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
