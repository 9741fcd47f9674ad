#pragma once
// XSRCH_TYPE: comma-separated layout of the search types, with the fields of
// SRCH_TYPE.
#include "dictionary/table_frame.h"

#define TQ_XSRCH_TYPE_FIELDS(TQ_F)  \
  TQ_F(DESCRIPTION, rt::Text<1000>) \
  TQ_F(DISPLAYORDER, rt::Text<20>)  \
  TQ_F(ID, int32_t)                 \
  TQ_F(TITLE, rt::Text<100>)

#define TQ_XSRCH_TYPE_KEYS(TQ_K)

TQ_RECORD(XSRCH_TYPE_RECORD, TQ_XSRCH_TYPE_FIELDS, TQ_XSRCH_TYPE_KEYS)

TQ_TABLE(XSRCH_TYPE, XSRCTYP, XSRCH_TYPE_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::SRCH_TYPE>, .quote = '|')
