#pragma once
// REPORTSORT: in-memory sort work table of office reports: a sort text, a name and
// an identifier.
#include "dictionary/table_frame.h"

#define TQ_REPORTSORT_FIELDS(TQ_F) \
  TQ_F(SORTORDER, rt::Text<400>)   \
  TQ_F(NAME, rt::Text<200>)        \
  TQ_F(ID, int32_t)

#define TQ_REPORTSORT_KEYS(TQ_K) \
  TQ_K(BYSORTORDER, rt::KEY_DUP | rt::KEY_NOCASE, "SORTORDER NAME")

TQ_RECORD(REPORTSORT_RECORD, TQ_REPORTSORT_FIELDS, TQ_REPORTSORT_KEYS)

TQ_TABLE(REPORTSORT, RSRT, REPORTSORT_RECORD, .kind = rt::StorageKind::Memory, .fileName = "REPORTSO")
