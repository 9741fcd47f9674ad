#pragma once
// TAGFILE_: marked records by record pointer: user, table number, record pointer
// and the mark value.
#include "dictionary/table_frame.h"

#define TQ_TAGFILE__FIELDS(TQ_F) \
  TQ_F(USR, int32_t)             \
  TQ_F(TBL, int16_t)             \
  TQ_F(PTR, int32_t)             \
  TQ_F(VAL, rt::Text<10>)

#define TQ_TAGFILE__KEYS(TQ_K)                                  \
  TQ_K(PTRKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "USR TBL PTR") \
  TQ_K(VALKEY, rt::KEY_DUP | rt::KEY_NOCASE, "USR TBL VAL")

TQ_RECORD(TAGFILE__RECORD, TQ_TAGFILE__FIELDS, TQ_TAGFILE__KEYS)

TQ_TABLE(TAGFILE_, TF_, TAGFILE__RECORD, .kind = rt::StorageKind::Indexed, .fileName = "TAGFILE_")
