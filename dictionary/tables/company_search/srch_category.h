/*
 * Categories are kept in the indexed file Search_Category.tps and are tied to their search type
 * through TYPEID.
 */
#pragma once
// SRCH_CATEGORY: company-search catalogue: categories of each type.
#include "dictionary/table_frame.h"

#define TQ_SRCH_CATEGORY_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                   \
  TQ_F(TYPEID, int32_t)               \
  TQ_F(TITLE, rt::Text<100>)          \
  TQ_F(DISPLAYORDER, rt::Text<20>)    \
  TQ_F(DESCRIPTION, rt::Memo<1000>)

// ID must be unique. TYPEIDKEY lists a type's categories by DISPLAYORDER, compared as text rather
// than as a number, then by title; only TITLEKEY is case-sensitive.
#define TQ_SRCH_CATEGORY_KEYS(TQ_K)                  \
  TQ_K(TITLEKEY, rt::KEY_DUP, "TITLE")               \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID") \
  TQ_K(TYPEIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "TYPEID DISPLAYORDER TITLE")

TQ_RECORD(SRCH_CATEGORY_RECORD, TQ_SRCH_CATEGORY_FIELDS, TQ_SRCH_CATEGORY_KEYS)

TQ_TABLE(SRCH_CATEGORY, SRCCAT, SRCH_CATEGORY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "Search_Category.tps")
