/*
 * Declares XSRCH_REQUIRED as a CSV table with '|' as its quote character, whose file name comes
 * from nameIn<FIL::SRCH_REQUIRED>, holding six fields and no keys.
 */
#pragma once
// XSRCH_REQUIRED: comma-separated layout of the required fields, with the fields
// of SRCH_REQUIRED.
#include "dictionary/table_frame.h"

#define TQ_XSRCH_REQUIRED_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                    \
  TQ_F(DISPLAYORDER, rt::Text<20>)     \
  TQ_F(OPTIONSID, int32_t)             \
  TQ_F(TITLE, rt::Text<100>)           \
  TQ_F(MUSTCOMPLETE, int16_t)          \
  TQ_F(TYPEINPUT, int16_t)

// Empty, so the layout's key table holds only its null terminator and reports zero keys.
#define TQ_XSRCH_REQUIRED_KEYS(TQ_K)

TQ_RECORD(XSRCH_REQUIRED_RECORD, TQ_XSRCH_REQUIRED_FIELDS, TQ_XSRCH_REQUIRED_KEYS)

TQ_TABLE(XSRCH_REQUIRED, XSRCREQ, XSRCH_REQUIRED_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::SRCH_REQUIRED>, .quote = '|')
