#pragma once
// TAGSET_: named tag sets: per table number (TS_:TBL) and user the source, date,
// count and description of a set of marked records.
#include "dictionary/table_frame.h"

#define TQ_TAGSET__FIELDS(TQ_F) \
  TQ_F(TBL, int16_t)            \
  TQ_F(USR, int32_t)            \
  TQ_F(SOURCE, rt::Text<50>)    \
  TQ_F(DATE, int32_t)           \
  TQ_F(COUNT, int32_t)          \
  TQ_F(DESCRIPTION, rt::Text<250>)

#define TQ_TAGSET__KEYS(TQ_K)                              \
  TQ_K(TBLKEY, rt::KEY_PRIMARY, "TBL")                     \
  TQ_K(USRTBLKEY, rt::KEY_DUP | rt::KEY_NOCASE, "USR TBL") \
  TQ_K(USRSOURCEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "USR SOURCE DATE")

TQ_RECORD(TAGSET__RECORD, TQ_TAGSET__FIELDS, TQ_TAGSET__KEYS)

TQ_TABLE(TAGSET_, TS_, TAGSET__RECORD, .kind = rt::StorageKind::Indexed, .fileName = "TAGSET_")
