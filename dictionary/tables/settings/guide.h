#pragma once
// GUIDE: guidance notes: code, issue and title.
#include "dictionary/table_frame.h"

#define TQ_GUIDE_FIELDS(F) \
  F(CODE, rt::Text<20>)    \
  F(ISSUED, rt::Text<20>)  \
  F(TITLE, rt::Text<50>)

#define TQ_GUIDE_KEYS(K)             \
  K(CODEKEY, rt::KEY_UNIQUE, "CODE") \
  K(TITLEKEY, rt::KEY_DUP, "TITLE")

TQ_RECORD(GUIDE_RECORD, TQ_GUIDE_FIELDS, TQ_GUIDE_KEYS)

TQ_TABLE(GUIDE, GUI, GUIDE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "guide.tps")
