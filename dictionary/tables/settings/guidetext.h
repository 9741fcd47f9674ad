#pragma once
// GUIDETEXT: chapters of the guidance notes: code, chapter number and title, text
// memo.
#include "dictionary/table_frame.h"

#define TQ_GUIDETEXT_FIELDS(TQ_F)    \
  TQ_F(CODE, rt::Text<20>)           \
  TQ_F(CHAPTER_NO, int16_t)          \
  TQ_F(CHAPTER_TITLE, rt::Text<100>) \
  TQ_F(TEXT, rt::Memo<50000>)

#define TQ_GUIDETEXT_KEYS(TQ_K) \
  TQ_K(CODEKEY, rt::KEY_UNIQUE, "CODE CHAPTER_NO")

TQ_RECORD(GUIDETEXT_RECORD, TQ_GUIDETEXT_FIELDS, TQ_GUIDETEXT_KEYS)

TQ_TABLE(GUIDETEXT, GTX, GUIDETEXT_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "guidetxt.tps")
