#pragma once
// EFILE_363A_SCAP2_CSV: work file of an annual return's issued share capital
// totals per currency.
#include "dictionary/table_frame.h"

#define TQ_EFILE_363A_SCAP2_CSV_FIELDS(TQ_F) \
  TQ_F(NUMBERSHARES, rt::Text<20>)           \
  TQ_F(AGGREGATENOMVAL, rt::Text<20>)        \
  TQ_F(SHARECURRENCY, rt::Text<3>)

#define TQ_EFILE_363A_SCAP2_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_363A_SCAP2_CSV_RECORD, TQ_EFILE_363A_SCAP2_CSV_FIELDS, TQ_EFILE_363A_SCAP2_CSV_KEYS)

TQ_TABLE(EFILE_363A_SCAP2_CSV, EF363SCAP2, EFILE_363A_SCAP2_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363SC2>, .quote = '|')
