#pragma once
// XDOCTYPE: layout of a document type (DOCTYPE).
#include "dictionary/table_frame.h"

#define TQ_XDOCTYPE_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<20>)

#define TQ_XDOCTYPE_KEYS(TQ_K)

TQ_RECORD(XDOCTYPE_RECORD, TQ_XDOCTYPE_FIELDS, TQ_XDOCTYPE_KEYS)

TQ_TABLE(XDOCTYPE, XDTP, XDOCTYPE_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDOCTYPE>)
