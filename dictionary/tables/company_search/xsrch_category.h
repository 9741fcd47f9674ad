/*
 * Categories in a '|'-quoted CSV file whose name comes from nameIn<FIL::SEARCH_CATEGORY>.
 */
#pragma once
// XSRCH_CATEGORY: comma-separated layout of the search categories, with the fields
// of SRCH_CATEGORY.
#include "dictionary/table_frame.h"

// DESCRIPTION comes first and is a fixed Text<1000> rather than the Memo<1000> used in
// SRCH_CATEGORY.
#define TQ_XSRCH_CATEGORY_FIELDS(TQ_F) \
  TQ_F(DESCRIPTION, rt::Text<1000>)    \
  TQ_F(ID, int32_t)                    \
  TQ_F(TYPEID, int32_t)                \
  TQ_F(TITLE, rt::Text<100>)           \
  TQ_F(DISPLAYORDER, rt::Text<20>)

// No keys are declared, so rows cannot be looked up by ID or type.
#define TQ_XSRCH_CATEGORY_KEYS(TQ_K)

TQ_RECORD(XSRCH_CATEGORY_RECORD, TQ_XSRCH_CATEGORY_FIELDS, TQ_XSRCH_CATEGORY_KEYS)

TQ_TABLE(XSRCH_CATEGORY, XSRCCAT, XSRCH_CATEGORY_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::SEARCH_CATEGORY>, .quote = '|')
