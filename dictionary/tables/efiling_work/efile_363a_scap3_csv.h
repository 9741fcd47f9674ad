#pragma once
// EFILE_363A_SCAP3_CSV: work file of an annual return's shareholders: names of the
// holder and of a joint holder, class, number of shares, address, folio and
// country code.
#include "dictionary/table_frame.h"

#define TQ_EFILE_363A_SCAP3_CSV_FIELDS(TQ_F) \
  TQ_F(SURNAME, rt::Text<160>)               \
  TQ_F(FORENAMES, rt::Text<50>)              \
  TQ_F(SURNAME_JOINT, rt::Text<160>)         \
  TQ_F(FORENAMES_JOINT, rt::Text<50>)        \
  TQ_F(SHARECLASS, rt::Text<50>)             \
  TQ_F(NUMBERSHARES, rt::Text<20>)           \
  TQ_F(ADD1, rt::Text<50>)                   \
  TQ_F(ADD2, rt::Text<50>)                   \
  TQ_F(ADD3, rt::Text<50>)                   \
  TQ_F(ADD_TOWN, rt::Text<50>)               \
  TQ_F(ADD_COUNTY, rt::Text<50>)             \
  TQ_F(ADD_COUNTRY, rt::Text<50>)            \
  TQ_F(ADD_POSTCODE, rt::Text<50>)           \
  TQ_F(FOLIO, rt::Text<20>)                  \
  TQ_F(ADDCOUNTRYISO, rt::Text<10>)

#define TQ_EFILE_363A_SCAP3_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_363A_SCAP3_CSV_RECORD, TQ_EFILE_363A_SCAP3_CSV_FIELDS, TQ_EFILE_363A_SCAP3_CSV_KEYS)

TQ_TABLE(EFILE_363A_SCAP3_CSV, EF363SCAP3, EFILE_363A_SCAP3_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF363SC3>, .quote = '|')
