/*
 * Types are kept in the indexed file Srch_type.tps and form the top level of the catalogue.
 */
#pragma once
// SRCH_TYPE: company-search catalogue: search types (display order, identifier,
// title, description memo).
#include "dictionary/table_frame.h"

#define TQ_SRCH_TYPE_FIELDS(TQ_F)  \
  TQ_F(DISPLAYORDER, rt::Text<20>) \
  TQ_F(ID, int32_t)                \
  TQ_F(TITLE, rt::Text<100>)       \
  TQ_F(DESCRIPTION, rt::Memo<1000>)

// Despite its name, TITLEKEY sorts by DISPLAYORDER first and title second and allows duplicates,
// while IDKEY keeps each ID unique.
#define TQ_SRCH_TYPE_KEYS(TQ_K)                     \
  TQ_K(TITLEKEY, rt::KEY_DUP, "DISPLAYORDER TITLE") \
  TQ_K(IDKEY, rt::KEY_UNIQUE, "ID")

TQ_RECORD(SRCH_TYPE_RECORD, TQ_SRCH_TYPE_FIELDS, TQ_SRCH_TYPE_KEYS)

TQ_TABLE(SRCH_TYPE, SRCTYP, SRCH_TYPE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "Srch_type.tps")
