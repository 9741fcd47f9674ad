#pragma once
// SORT: general sort work file of reports: a date, six texts and a date range,
// with keys ascending and descending on the date and on the first text.
#include "dictionary/table_frame.h"

#define TQ_SORT_FIELDS(TQ_F) \
  TQ_F(DATE, int32_t)        \
  TQ_F(S1, rt::Text<300>)    \
  TQ_F(S2, rt::Text<300>)    \
  TQ_F(S3, rt::Text<300>)    \
  TQ_F(S4, rt::Text<500>)    \
  TQ_F(S5, rt::Text<300>)    \
  TQ_F(S6, rt::Text<300>)    \
  TQ_F(FROMDATE, int32_t)    \
  TQ_F(TODATE, int32_t)

#define TQ_SORT_KEYS(TQ_K)                                   \
  TQ_K(DATE_A_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE S1")  \
  TQ_K(DATE_D_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "-DATE S1") \
  TQ_K(S1_A_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "S1")         \
  TQ_K(S1_D_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "-S1")        \
  TQ_K(S1_DATE_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "S1 DATE")

TQ_RECORD(SORT_RECORD, TQ_SORT_FIELDS, TQ_SORT_KEYS)

TQ_TABLE(SORT, SOR, SORT_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::SORT>)
