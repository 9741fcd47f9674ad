#pragma once
// EFILE_363A_SCAP3_CSV: work file of an annual return's shareholders: names of the
// holder and of a joint holder, class, number of shares, address, folio and
// country code.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_EFILE_363A_SCAP3_CSV_FIELDS(F) \
  F(SURNAME, rt::Text<160>)               \
  F(FORENAMES, rt::Text<50>)              \
  F(SURNAME_JOINT, rt::Text<160>)         \
  F(FORENAMES_JOINT, rt::Text<50>)        \
  F(SHARECLASS, rt::Text<50>)             \
  F(NUMBERSHARES, rt::Text<20>)           \
  F(ADD1, rt::Text<50>)                   \
  F(ADD2, rt::Text<50>)                   \
  F(ADD3, rt::Text<50>)                   \
  F(ADD_TOWN, rt::Text<50>)               \
  F(ADD_COUNTY, rt::Text<50>)             \
  F(ADD_COUNTRY, rt::Text<50>)            \
  F(ADD_POSTCODE, rt::Text<50>)           \
  F(FOLIO, rt::Text<20>)                  \
  F(ADDCOUNTRYISO, rt::Text<10>)

#define TQ_EFILE_363A_SCAP3_CSV_KEYS(K)

TQ_RECORD(EFILE_363A_SCAP3_CSV_RECORD, TQ_EFILE_363A_SCAP3_CSV_FIELDS, TQ_EFILE_363A_SCAP3_CSV_KEYS)

TQ_TABLE(EFILE_363A_SCAP3_CSV, EF363SCAP3, EFILE_363A_SCAP3_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363SC3>, .quote = '|')
