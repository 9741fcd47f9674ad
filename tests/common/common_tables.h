#pragma once
// A small table for the shared components' tests (defined in common_tables.cpp):
// lines of several owners, walked by owner and name.
#include "dictionary/table_frame.h"

#define TQ_LINE_FIELDS(TQ_F) \
  TQ_F(OWNER, int32_t)       \
  TQ_F(NAME, rt::Text<20>)   \
  TQ_F(SEQ, int32_t)         \
  TQ_F(HIDDEN, uint8_t)
#define TQ_LINE_KEYS(TQ_K)                                        \
  TQ_K(SEQKEY, rt::KEY_PRIMARY, "SEQ")                            \
  TQ_K(OWNERNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "OWNER NAME")
TQ_RECORD(PAGEDLINE_RECORD, TQ_LINE_FIELDS, TQ_LINE_KEYS)
TQ_TABLE(PAGEDLINES, PLN, PAGEDLINE_RECORD, .fileName = "pagedlines")
