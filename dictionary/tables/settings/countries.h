#pragma once
// COUNTRIES: the country list (name, ISO code, display order), filled by the
// program at start; alias ALIAS_COUNTRIES (ACOU) over the same file.
#include "dictionary/table_frame.h"

#define TQ_COUNTRIES_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<50>)        \
  TQ_F(CODE, rt::Text<20>)        \
  TQ_F(DISPLAYORDER, int32_t)

#define TQ_COUNTRIES_KEYS(TQ_K)                                      \
  TQ_K(BYCODE, rt::KEY_DUP | rt::KEY_NOCASE, "CODE")                 \
  TQ_K(BYDISPLAYORDER, rt::KEY_DUP | rt::KEY_NOCASE, "DISPLAYORDER") \
  TQ_K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "NAME")

TQ_RECORD(COUNTRIES_RECORD, TQ_COUNTRIES_FIELDS, TQ_COUNTRIES_KEYS)

TQ_TABLE(COUNTRIES, COU, COUNTRIES_RECORD, .kind = rt::StorageKind::Memory, .fileName = "Countries.tps")
TQ_ALIAS(ALIAS_COUNTRIES, ACOU, COUNTRIES, COUNTRIES_RECORD)
