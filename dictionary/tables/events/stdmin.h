#pragma once
// STDMIN: standard minutes: name, description, place held, subject and narrative
// memo.
#include "dictionary/table_frame.h"

#define TQ_STDMIN_FIELDS(TQ_F)                                                                       \
  TQ_F(NAME, rt::Text<50>)          /* shown as "Name by which to refer to this standard minute:" */ \
  TQ_F(DESCRIPTION, rt::Text<50>)                                                                    \
  TQ_F(PLACEHELD, rt::Text<50>)                                                                      \
  TQ_F(SUBJECT, rt::Text<50>)                                                                        \
  TQ_F(NARRATIVE, rt::Memo<64000>)

#define TQ_STDMIN_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE, "NAME")

TQ_RECORD(STDMIN_RECORD, TQ_STDMIN_FIELDS, TQ_STDMIN_KEYS)

TQ_TABLE_SAME_PREFIX(STDMIN, STDMIN_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "STDMIN")
