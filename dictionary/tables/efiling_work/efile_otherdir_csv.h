#pragma once
// EFILE_OTHERDIR_CSV: work file of the other directorships of an appointee
// (company number and name), one row per directorship.
#include "dictionary/table_frame.h"

#define TQ_EFILE_OTHERDIR_CSV_FIELDS(TQ_F) \
  TQ_F(COMPANYNUMBER, rt::Text<8>)         \
  TQ_F(COMPANYNAME, rt::Text<160>)

#define TQ_EFILE_OTHERDIR_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_OTHERDIR_CSV_RECORD, TQ_EFILE_OTHERDIR_CSV_FIELDS, TQ_EFILE_OTHERDIR_CSV_KEYS)

TQ_TABLE(EFILE_OTHERDIR_CSV, EFOD, EFILE_OTHERDIR_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EFILE_OD>, .quote = '|')
