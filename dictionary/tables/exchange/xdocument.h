/*
 * Lists six columns of a scanned-document entry, builds XDOCUMENT_RECORD with no keys, and
 * declares a Csv table under the XDOC prefix.
 */
#pragma once
// XDOCUMENT: layout of a scanned-documents register entry (DOCUMENT).
#include "dictionary/table_frame.h"

// DOCTYPE has the same rt::Text<20> width as NAME in XDOCTYPE.
#define TQ_XDOCUMENT_FIELDS(TQ_F) \
  TQ_F(CONAME, rt::Text<200>)     \
  TQ_F(DOCNO, int32_t)            \
  TQ_F(DATE, rt::Text<20>)        \
  TQ_F(SHORTDESCR, rt::Text<50>)  \
  TQ_F(LONGDESCR, rt::Text<2000>) \
  TQ_F(DOCTYPE, rt::Text<20>)

#define TQ_XDOCUMENT_KEYS(TQ_K)

TQ_RECORD(XDOCUMENT_RECORD, TQ_XDOCUMENT_FIELDS, TQ_XDOCUMENT_KEYS)

TQ_TABLE(XDOCUMENT, XDOC, XDOCUMENT_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDOCUMENT>)
