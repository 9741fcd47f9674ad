#pragma once
// DOWNLOAD: a text file read as one line of up to 15000 characters.
#include "dictionary/table_frame.h"

#define TQ_DOWNLOAD_FIELDS(TQ_F) \
  TQ_F(TXT, rt::Text<15000>)

#define TQ_DOWNLOAD_KEYS(TQ_K)

TQ_RECORD(DOWNLOAD_RECORD, TQ_DOWNLOAD_FIELDS, TQ_DOWNLOAD_KEYS)

TQ_TABLE(DOWNLOAD, DOW, DOWNLOAD_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<FIL::DL>)
