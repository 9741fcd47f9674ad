#pragma once
// EFILE_363A_SCAP1_CSV: work file of an annual return's issued share capital per
// class: class, currency, number of shares, aggregate nominal value, amount paid
// and nominal value per share.
#include "dictionary/table_frame.h"

#define TQ_EFILE_363A_SCAP1_CSV_FIELDS(TQ_F) \
  TQ_F(SHARECLASS, rt::Text<50>)             \
  TQ_F(SHARECURRENCY, rt::Text<3>)           \
  TQ_F(NUMBERSHARES, rt::Text<20>)           \
  TQ_F(AGGREGATENOMVAL, rt::Text<20>)        \
  TQ_F(PAID_PER_SHARE, rt::Text<20>)         \
  TQ_F(NOMINAL_PER_SHARE, rt::Text<20>)

#define TQ_EFILE_363A_SCAP1_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_363A_SCAP1_CSV_RECORD, TQ_EFILE_363A_SCAP1_CSV_FIELDS, TQ_EFILE_363A_SCAP1_CSV_KEYS)

TQ_TABLE(EFILE_363A_SCAP1_CSV, EF363SCAP1, EFILE_363A_SCAP1_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363SC1>, .quote = '|')
