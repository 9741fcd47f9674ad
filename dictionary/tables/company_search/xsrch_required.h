#pragma once
// XSRCH_REQUIRED: comma-separated layout of the required fields, with the fields
// of SRCH_REQUIRED.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XSRCH_REQUIRED_FIELDS(F) \
  F(ID, int32_t)                    \
  F(DISPLAYORDER, rt::Text<20>)     \
  F(OPTIONSID, int32_t)             \
  F(TITLE, rt::Text<100>)           \
  F(MUSTCOMPLETE, int16_t)          \
  F(TYPEINPUT, int16_t)

#define TQ_XSRCH_REQUIRED_KEYS(K)

TQ_RECORD(XSRCH_REQUIRED_RECORD, TQ_XSRCH_REQUIRED_FIELDS, TQ_XSRCH_REQUIRED_KEYS)

TQ_TABLE(XSRCH_REQUIRED, XSRCREQ, XSRCH_REQUIRED_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::SRCH_REQUIRED>, .quote = '|')
