#pragma once
// EFILE_363A_SCAP4_CSV: work file of an annual return's share transfers and
// allotments in the period: class, folio, number of shares, date, type and
// subscriber flag.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_EFILE_363A_SCAP4_CSV_FIELDS(F) \
  F(SHARECLASS, rt::Text<50>)             \
  F(FOLIO, rt::Text<20>)                  \
  F(NUMBERSHARES, rt::Text<20>)           \
  F(DATE, rt::Text<20>)                   \
  F(TYPE, rt::Text<50>)                   \
  F(SUBSCRIBER, rt::Text<20>)

#define TQ_EFILE_363A_SCAP4_CSV_KEYS(K)

TQ_RECORD(EFILE_363A_SCAP4_CSV_RECORD, TQ_EFILE_363A_SCAP4_CSV_FIELDS, TQ_EFILE_363A_SCAP4_CSV_KEYS)

TQ_TABLE(EFILE_363A_SCAP4_CSV, EF363SCAP4, EFILE_363A_SCAP4_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363SC4>, .quote = '|')
