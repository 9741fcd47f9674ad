#pragma once
// SORT: general sort work file of reports: a date, six texts and a date range,
// with keys ascending and descending on the date and on the first text.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_SORT_FIELDS(F) \
  F(DATE, int32_t)        \
  F(S1, rt::Text<300>)    \
  F(S2, rt::Text<300>)    \
  F(S3, rt::Text<300>)    \
  F(S4, rt::Text<500>)    \
  F(S5, rt::Text<300>)    \
  F(S6, rt::Text<300>)    \
  F(FROMDATE, int32_t)    \
  F(TODATE, int32_t)

#define TQ_SORT_KEYS(K)                                   \
  K(DATE_A_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE S1")  \
  K(DATE_D_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "-DATE S1") \
  K(S1_A_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "S1")         \
  K(S1_D_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "-S1")        \
  K(S1_DATE_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "S1 DATE")

TQ_RECORD(SORT_RECORD, TQ_SORT_FIELDS, TQ_SORT_KEYS)

TQ_TABLE(SORT, SOR, SORT_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::SORT>)
