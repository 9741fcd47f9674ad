#pragma once
// EFILE_363A_SCAP4_CSV: work file of an annual return's share transfers and
// allotments in the period: class, folio, number of shares, date, type and
// subscriber flag.
#include "dictionary/table_frame.h"

#define TQ_EFILE_363A_SCAP4_CSV_FIELDS(TQ_F) \
  TQ_F(SHARECLASS, rt::Text<50>)             \
  TQ_F(FOLIO, rt::Text<20>)                  \
  TQ_F(NUMBERSHARES, rt::Text<20>)           \
  TQ_F(DATE, rt::Text<20>)                   \
  TQ_F(TYPE, rt::Text<50>)                   \
  TQ_F(SUBSCRIBER, rt::Text<20>)

#define TQ_EFILE_363A_SCAP4_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_363A_SCAP4_CSV_RECORD, TQ_EFILE_363A_SCAP4_CSV_FIELDS, TQ_EFILE_363A_SCAP4_CSV_KEYS)

TQ_TABLE(EFILE_363A_SCAP4_CSV, EF363SCAP4, EFILE_363A_SCAP4_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363SC4>, .quote = '|')
