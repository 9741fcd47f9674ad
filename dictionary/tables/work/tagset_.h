#pragma once
// TAGSET_: named tag sets: per table number (TS_:TBL) and user the source, date,
// count and description of a set of marked records.
#include "dictionary/table_frame.h"

#define TQ_TAGSET__FIELDS(F) \
  F(TBL, int16_t)            \
  F(USR, int32_t)            \
  F(SOURCE, rt::Text<50>)    \
  F(DATE, int32_t)           \
  F(COUNT, int32_t)          \
  F(DESCRIPTION, rt::Text<250>)

#define TQ_TAGSET__KEYS(K)                              \
  K(TBLKEY, rt::KEY_PRIMARY, "TBL")                     \
  K(USRTBLKEY, rt::KEY_DUP | rt::KEY_NOCASE, "USR TBL") \
  K(USRSOURCEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "USR SOURCE DATE")

TQ_RECORD(TAGSET__RECORD, TQ_TAGSET__FIELDS, TQ_TAGSET__KEYS)

TQ_TABLE(TAGSET_, TS_, TAGSET__RECORD, .kind = rt::StorageKind::Indexed, .fileName = "TAGSET_")
