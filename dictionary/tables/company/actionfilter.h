#pragma once
// ACTIONFILTER: companies selected by the Company List's action filter (ACT:COID)
// with a display flag.
#include "dictionary/table_frame.h"

#define TQ_ACTIONFILTER_FIELDS(TQ_F) \
  TQ_F(COID, int32_t)                \
  TQ_F(DISPLAY, uint8_t)

#define TQ_ACTIONFILTER_KEYS(TQ_K) \
  TQ_K(BYCOIDDISPLAY, rt::KEY_DUP | rt::KEY_NOCASE, "COID DISPLAY")

TQ_RECORD(ACTIONFILTER_RECORD, TQ_ACTIONFILTER_FIELDS, TQ_ACTIONFILTER_KEYS)

TQ_TABLE(ACTIONFILTER, ACT, ACTIONFILTER_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "ActionFilter.tps")
