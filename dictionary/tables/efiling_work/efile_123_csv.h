#pragma once
// EFILE_123_CSV: work record of form 123 (increase of nominal capital): resolution
// date, capital before the increase, amount of the increase, revised capital and
// number of shares, share value, currency, conditions, by whom and when
// authorised, and the types of resolution and meeting.
#include "dictionary/table_frame.h"

#define TQ_EFILE_123_CSV_FIELDS(TQ_F)       \
  TQ_F(DATE_RESOLUTION, rt::Text<20>)       \
  TQ_F(ORIGINAL_CAPITAL, rt::Text<20>)      \
  TQ_F(AMOUNT_INCREASED, rt::Text<20>)      \
  TQ_F(REVISED_CAPITAL, rt::Text<20>)       \
  TQ_F(REVISED_NUMBER_SHARES, rt::Text<20>) \
  TQ_F(SHARE_VALUE, rt::Text<20>)           \
  TQ_F(CURRENCY, rt::Text<20>)              \
  TQ_F(CONDITIONS, rt::Text<1000>)          \
  TQ_F(AUTHORISED_BY, rt::Text<1>)          \
  TQ_F(DATE_AUTHORISED, rt::Text<20>)       \
  TQ_F(TYPE_RESOLUTION, rt::Text<20>)       \
  TQ_F(TYPE_MEETING, rt::Text<20>)

#define TQ_EFILE_123_CSV_KEYS(TQ_K)

TQ_RECORD(EFILE_123_CSV_RECORD, TQ_EFILE_123_CSV_FIELDS, TQ_EFILE_123_CSV_KEYS)

TQ_TABLE(EFILE_123_CSV, EF123, EFILE_123_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF123>, .quote = '|')
