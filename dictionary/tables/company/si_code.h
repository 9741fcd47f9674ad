#pragma once
// SI_CODE: standard industrial classification codes: SIC:CODE, a flag SIC:SIC2007
// that marks the codes of the 2007 list, the description and the group heading.
#include "dictionary/table_frame.h"

#define TQ_SI_CODE_FIELDS(TQ_F)   \
  TQ_F(CODE, rt::Text<10>)        \
  TQ_F(SIC2007, uint8_t)          \
  TQ_F(DESCRIPTION, rt::Text<80>) \
  TQ_F(GROUP, rt::Text<80>)

#define TQ_SI_CODE_KEYS(TQ_K)                               \
  TQ_K(CODEKEY, rt::KEY_UNIQUE, "SIC2007 CODE")             \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE, "SIC2007 DESCRIPTION CODE") \
  TQ_K(GROUPKEY, rt::KEY_DUP, "SIC2007 GROUP CODE")

TQ_RECORD(SI_CODE_RECORD, TQ_SI_CODE_FIELDS, TQ_SI_CODE_KEYS)

TQ_TABLE(SI_CODE, SIC, SI_CODE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "SI_CODE")
