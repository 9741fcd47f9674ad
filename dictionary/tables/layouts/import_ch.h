#pragma once
// IMPORT_CH: registration numbers and names of companies, read from "import.csv".
#include "dictionary/table_frame.h"

#define TQ_IMPORT_CH_FIELDS(TQ_F) \
  TQ_F(REGNO, rt::Text<20>)       \
  TQ_F(NAME, rt::Text<160>)

#define TQ_IMPORT_CH_KEYS(TQ_K)

TQ_RECORD(IMPORT_CH_RECORD, TQ_IMPORT_CH_FIELDS, TQ_IMPORT_CH_KEYS)

TQ_TABLE(IMPORT_CH, IMP, IMPORT_CH_RECORD, .kind = rt::StorageKind::Csv, .fileName = "import.csv")
