#pragma once
// GUIDETEXT: chapters of the guidance notes: code, chapter number and title, text
// memo.
#include "dictionary/table_frame.h"

#define TQ_GUIDETEXT_FIELDS(F)    \
  F(CODE, rt::Text<20>)           \
  F(CHAPTER_NO, int16_t)          \
  F(CHAPTER_TITLE, rt::Text<100>) \
  F(TEXT, rt::Memo<50000>)

#define TQ_GUIDETEXT_KEYS(K) \
  K(CODEKEY, rt::KEY_UNIQUE, "CODE CHAPTER_NO")

TQ_RECORD(GUIDETEXT_RECORD, TQ_GUIDETEXT_FIELDS, TQ_GUIDETEXT_KEYS)

TQ_TABLE(GUIDETEXT, GTX, GUIDETEXT_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "guidetxt.tps")
