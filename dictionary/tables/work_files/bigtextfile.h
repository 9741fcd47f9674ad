#pragma once
// BIGTEXTFILE: a text file read or written as lines of up to 100000 characters
// (the e-filing log writes long texts through it, such as the list of outstanding
// submissions).
#include "dictionary/table_frame.h"

#define TQ_BIGTEXTFILE_FIELDS(TQ_F) \
  TQ_F(BIGSTRING, rt::Text<100000>)

#define TQ_BIGTEXTFILE_KEYS(TQ_K)

TQ_RECORD(BIGTEXTFILE_RECORD, TQ_BIGTEXTFILE_FIELDS, TQ_BIGTEXTFILE_KEYS)

TQ_TABLE(BIGTEXTFILE, BIG, BIGTEXTFILE_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<FIL::BIGTEXTFILE>)
