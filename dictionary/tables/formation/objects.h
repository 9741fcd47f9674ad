#pragma once
// OBJECTS: standard objects clauses to load into OBJECTS_TPS: reference, name and
// text.
#include "dictionary/table_frame.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_OBJECTS_FIELDS(F) \
  F(REF, rt::Text<20>)       \
  F(NAME, rt::Text<200>)     \
  F(TEXT, rt::Text<4000>)

#define TQ_OBJECTS_KEYS(K)

TQ_RECORD(OBJECTS_RECORD, TQ_OBJECTS_FIELDS, TQ_OBJECTS_KEYS)

TQ_TABLE_SAME_PREFIX(OBJECTS, OBJECTS_RECORD, .kind = rt::StorageKind::Csv, .fileName = "objects.csv")
