#pragma once
// WWWSTATUS: status rows (identifier, status number, comments) read from the file
// that WWWSTATUS_CREATE writes.
#include "dictionary/table_frame.h"

#define TQ_WWWSTATUS_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)               \
  TQ_F(STATUSNUMBER, int16_t)     \
  TQ_F(COMMENTS, rt::Text<100>)

#define TQ_WWWSTATUS_KEYS(TQ_K)

TQ_RECORD(WWWSTATUS_RECORD, TQ_WWWSTATUS_FIELDS, TQ_WWWSTATUS_KEYS)

TQ_TABLE(WWWSTATUS, WWW, WWWSTATUS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::WWWSTATUS>)
