#pragma once
// VERSIONTEXT: a text file read as one line of up to 5000 characters.
#include "dictionary/table_frame.h"

#define TQ_VERSIONTEXT_FIELDS(TQ_F) \
  TQ_F(VERSION, rt::Text<5000>)

#define TQ_VERSIONTEXT_KEYS(TQ_K)

TQ_RECORD(VERSIONTEXT_RECORD, TQ_VERSIONTEXT_FIELDS, TQ_VERSIONTEXT_KEYS)

TQ_TABLE(VERSIONTEXT, VERTXT, VERSIONTEXT_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<GLO::VERSIONTEXTFILENAME>)
