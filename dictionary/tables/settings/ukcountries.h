#pragma once
// UKCOUNTRIES: the list of the countries of the United Kingdom (name, code,
// display order).
#include "dictionary/table_frame.h"

#define TQ_UKCOUNTRIES_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<50>)          \
  TQ_F(CODE, rt::Text<20>)          \
  TQ_F(DISPLAYORDER, int32_t)

#define TQ_UKCOUNTRIES_KEYS(TQ_K)                                    \
  TQ_K(BYCODE, rt::KEY_DUP | rt::KEY_NOCASE, "CODE")                 \
  TQ_K(BYDISPLAYORDER, rt::KEY_DUP | rt::KEY_NOCASE, "DISPLAYORDER") \
  TQ_K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "NAME")

TQ_RECORD(UKCOUNTRIES_RECORD, TQ_UKCOUNTRIES_FIELDS, TQ_UKCOUNTRIES_KEYS)

TQ_TABLE(UKCOUNTRIES, UKCOU, UKCOUNTRIES_RECORD, .kind = rt::StorageKind::Memory, .fileName = "UKCOUNTR")
