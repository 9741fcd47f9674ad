#pragma once
// WWWSTATUS_CREATE: the same status file written as text lines of up to 10000
// characters.
#include "dictionary/table_frame.h"

#define TQ_WWWSTATUS_CREATE_FIELDS(TQ_F) \
  TQ_F(ENTRY, rt::Text<10000>)

#define TQ_WWWSTATUS_CREATE_KEYS(TQ_K)

TQ_RECORD(WWWSTATUS_CREATE_RECORD, TQ_WWWSTATUS_CREATE_FIELDS, TQ_WWWSTATUS_CREATE_KEYS)

TQ_TABLE(WWWSTATUS_CREATE, WWW1, WWWSTATUS_CREATE_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<FIL::WWWSTATUS>)
