#pragma once
// REPORTS: in-memory list of the reports offered in a reports menu: display order,
// report identifier, name and description.
#include "dictionary/table_frame.h"

#define TQ_REPORTS_FIELDS(TQ_F)                                                                      \
  TQ_F(ORDER, int32_t)              /* position of the entry in the list */                          \
  TQ_F(ID, int32_t)                 /* the caller's number for the entry; 0: a heading or separator that cannot be chosen */ \
  TQ_F(NAME, rt::Text<100>)         /* text shown in the list */                                     \
  TQ_F(DESCRIPTION, rt::Text<500>)  /* text shown under the list for the highlighted entry */

#define TQ_REPORTS_KEYS(TQ_K) \
  TQ_K(ORDERKEY, rt::KEY_DUP, "ORDER")

TQ_RECORD(REPORTS_RECORD, TQ_REPORTS_FIELDS, TQ_REPORTS_KEYS)

TQ_TABLE(REPORTS, REP, REPORTS_RECORD, .kind = rt::StorageKind::Memory, .fileName = "REPORTS")
