/*
 * Declares GUI, an indexed guide.tps table that sets no password or encryption and whose keys
 * carry no KEY_NOCASE flag.
 */
#pragma once
// GUIDE: guidance notes: code, issue and title.
#include "dictionary/table_frame.h"

#define TQ_GUIDE_FIELDS(TQ_F) \
  TQ_F(CODE, rt::Text<20>)    \
  TQ_F(ISSUED, rt::Text<20>)  \
  TQ_F(TITLE, rt::Text<50>)

#define TQ_GUIDE_KEYS(TQ_K)             \
  TQ_K(CODEKEY, rt::KEY_UNIQUE, "CODE") \
  TQ_K(TITLEKEY, rt::KEY_DUP, "TITLE")

TQ_RECORD(GUIDE_RECORD, TQ_GUIDE_FIELDS, TQ_GUIDE_KEYS)

TQ_TABLE(GUIDE, GUI, GUIDE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "guide.tps")
