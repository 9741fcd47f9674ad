#pragma once
// VERSION_TEXT: a text file of program version information, one line of 300
// characters.
#include "dictionary/table_frame.h"

#define TQ_VERSION_TEXT_FIELDS(TQ_F) \
  TQ_F(INFO, rt::Text<300>)

#define TQ_VERSION_TEXT_KEYS(TQ_K)

TQ_RECORD(VERSION_TEXT_RECORD, TQ_VERSION_TEXT_FIELDS, TQ_VERSION_TEXT_KEYS)

TQ_TABLE(VERSION_TEXT, VER, VERSION_TEXT_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<FIL::VERSION>)
