#pragma once
// SRCH_TYPE: company-search catalogue: search types (display order, identifier,
// title, description memo).
#include "dictionary/table_frame.h"

#define TQ_SRCH_TYPE_FIELDS(F)  \
  F(DISPLAYORDER, rt::Text<20>) \
  F(ID, int32_t)                \
  F(TITLE, rt::Text<100>)       \
  F(DESCRIPTION, rt::Memo<1000>)

#define TQ_SRCH_TYPE_KEYS(K)                     \
  K(TITLEKEY, rt::KEY_DUP, "DISPLAYORDER TITLE") \
  K(IDKEY, rt::KEY_UNIQUE, "ID")

TQ_RECORD(SRCH_TYPE_RECORD, TQ_SRCH_TYPE_FIELDS, TQ_SRCH_TYPE_KEYS)

TQ_TABLE(SRCH_TYPE, SRCTYP, SRCH_TYPE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "Srch_type.tps")
