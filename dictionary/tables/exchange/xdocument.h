#pragma once
// XDOCUMENT: layout of a scanned-documents register entry (DOCUMENT).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XDOCUMENT_FIELDS(F) \
  F(CONAME, rt::Text<200>)     \
  F(DOCNO, int32_t)            \
  F(DATE, rt::Text<20>)        \
  F(SHORTDESCR, rt::Text<50>)  \
  F(LONGDESCR, rt::Text<2000>) \
  F(DOCTYPE, rt::Text<20>)

#define TQ_XDOCUMENT_KEYS(K)

TQ_RECORD(XDOCUMENT_RECORD, TQ_XDOCUMENT_FIELDS, TQ_XDOCUMENT_KEYS)

TQ_TABLE(XDOCUMENT, XDOC, XDOCUMENT_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDOCUMENT>)
