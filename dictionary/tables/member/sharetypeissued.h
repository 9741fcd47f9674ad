/*
 * Declares the STI memory table of ISSUED counts keyed by SHARETYPEID, built by TQ_RECORD and
 * TQ_TABLE.
 */
#pragma once
// SHARETYPEISSUED: in-memory number of shares issued per class.
#include "dictionary/table_frame.h"

#define TQ_SHARETYPEISSUED_FIELDS(TQ_F) \
  TQ_F(SHARETYPEID, int32_t)            \
  TQ_F(ISSUED, rt::Dec<13,0>)

// The key is KEY_DUP, so more than one row may share a SHARETYPEID.
#define TQ_SHARETYPEISSUED_KEYS(TQ_K) \
  TQ_K(BYSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID")

TQ_RECORD(SHARETYPEISSUED_RECORD, TQ_SHARETYPEISSUED_FIELDS, TQ_SHARETYPEISSUED_KEYS)

TQ_TABLE(SHARETYPEISSUED, STI, SHARETYPEISSUED_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "SHARETYP")
