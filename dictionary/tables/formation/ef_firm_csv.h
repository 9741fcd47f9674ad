#pragma once
// EF_FIRM_CSV: formation package: the firm's name and its account number with the
// agent.
#include "dictionary/table_frame.h"

#define TQ_EF_FIRM_CSV_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<100>)         \
  TQ_F(BWAACCOUNT, rt::Text<20>)

#define TQ_EF_FIRM_CSV_KEYS(TQ_K)

TQ_RECORD(EF_FIRM_CSV_RECORD, TQ_EF_FIRM_CSV_FIELDS, TQ_EF_FIRM_CSV_KEYS)

TQ_TABLE(EF_FIRM_CSV, FIRM, EF_FIRM_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_FIRM>)
