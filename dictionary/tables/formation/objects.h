#pragma once
// OBJECTS: standard objects clauses to load into OBJECTS_TPS: reference, name and
// text.
#include "dictionary/table_frame.h"

#define TQ_OBJECTS_FIELDS(TQ_F) \
  TQ_F(REF, rt::Text<20>)       \
  TQ_F(NAME, rt::Text<200>)     \
  TQ_F(TEXT, rt::Text<4000>)

#define TQ_OBJECTS_KEYS(TQ_K)

TQ_RECORD(OBJECTS_RECORD, TQ_OBJECTS_FIELDS, TQ_OBJECTS_KEYS)

TQ_TABLE_SAME_PREFIX(OBJECTS, OBJECTS_RECORD, .kind = rt::StorageKind::Csv, .fileName = "objects.csv")
