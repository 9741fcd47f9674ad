#pragma once
// DOWNLOAD: a text file read as one line of up to 15000 characters.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_DOWNLOAD_FIELDS(F) \
  F(TXT, rt::Text<15000>)

#define TQ_DOWNLOAD_KEYS(K)

TQ_RECORD(DOWNLOAD_RECORD, TQ_DOWNLOAD_FIELDS, TQ_DOWNLOAD_KEYS)

TQ_TABLE(DOWNLOAD, DOW, DOWNLOAD_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<FIL::DL>)
