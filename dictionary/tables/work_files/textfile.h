#pragma once
// TEXTFILE: a text file read or written line by line, up to 1000 characters a
// line; named by the procedure that uses it (for example the bulk shareholder list
// of the annual return, "annualreturn/bulkshareholder.txt" in the temporary
// folder).
#include "dictionary/table_frame.h"

#define TQ_TEXTFILE_FIELDS(TQ_F) \
  TQ_F(LINE, rt::Text<1000>)

#define TQ_TEXTFILE_KEYS(TQ_K)

TQ_RECORD(TEXTFILE_RECORD, TQ_TEXTFILE_FIELDS, TQ_TEXTFILE_KEYS)

TQ_TABLE(TEXTFILE, TXT, TEXTFILE_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<FIL::TEXTFILE>)
