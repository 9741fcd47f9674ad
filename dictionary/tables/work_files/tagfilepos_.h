#pragma once
// TAGFILEPOS_: marked records by position: user, table number, position text and
// the mark value.
#include "dictionary/table_frame.h"

#define TQ_TAGFILEPOS__FIELDS(TQ_F) \
  TQ_F(USR, int32_t)                \
  TQ_F(TBL, int16_t)                \
  TQ_F(POS, rt::Text<256>)          \
  TQ_F(VAL, rt::Text<10>)

#define TQ_TAGFILEPOS__KEYS(TQ_K)                               \
  TQ_K(POSKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "USR TBL POS") \
  TQ_K(VALKEY, rt::KEY_DUP | rt::KEY_NOCASE, "USR TBL VAL")

TQ_RECORD(TAGFILEPOS__RECORD, TQ_TAGFILEPOS__FIELDS, TQ_TAGFILEPOS__KEYS)

TQ_TABLE(TAGFILEPOS_, TP_, TAGFILEPOS__RECORD, .kind = rt::StorageKind::Indexed, .fileName = "TAGFILEP")
