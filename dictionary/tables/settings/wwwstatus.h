#pragma once
// WWWSTATUS: status rows (identifier, status number, comments) read from the file
// that WWWSTATUS_CREATE writes.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_WWWSTATUS_FIELDS(F) \
  F(ID, int32_t)               \
  F(STATUSNUMBER, int16_t)     \
  F(COMMENTS, rt::Text<100>)

#define TQ_WWWSTATUS_KEYS(K)

TQ_RECORD(WWWSTATUS_RECORD, TQ_WWWSTATUS_FIELDS, TQ_WWWSTATUS_KEYS)

TQ_TABLE(WWWSTATUS, WWW, WWWSTATUS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::WWWSTATUS>)
