#pragma once
// XDEBENTURES: layout of a debenture (DEBENTURES), with the memos as text columns.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XDEBENTURES_FIELDS(F)                  \
  F(COMPANYID, int32_t)                           \
  F(ID, int32_t)                                  \
  F(DATE_DEBENTURE, rt::Text<10>)                 \
  F(DATE_DEED, rt::Text<10>)                      \
  F(AMOUNT_DEBENTURE, rt::Text<1000>)             \
  F(REFERENCE, rt::Text<20>)                      \
  F(INTEREST_PER_ANNUM, rt::Text<10>)             \
  F(DATE_REPAYMENT, rt::Text<10>)                 \
  F(DEBENTURE_HOLDER_DETAILS, rt::Text<1000>)     \
  F(DESCRIPTION_CHARGED_PROPERTY, rt::Text<1000>) \
  F(REMARKS, rt::Text<1000>)                      \
  F(INTEREST_DATES_PAYABLE, rt::Text<200>)        \
  F(DATE_RESOLUTION, rt::Text<10>)                \
  F(NAME_TRUSTEES, rt::Text<1000>)                \
  F(AMOUNT_PRESENT_ISSUE, rt::Dec<13,2>)          \
  F(S1, rt::Text<100>)                            \
  F(S2, rt::Text<100>)                            \
  F(S3, rt::Text<100>)                            \
  F(M1, rt::Text<1000>)                           \
  F(M2, rt::Text<1000>)

#define TQ_XDEBENTURES_KEYS(K)

TQ_RECORD(XDEBENTURES_RECORD, TQ_XDEBENTURES_FIELDS, TQ_XDEBENTURES_KEYS)

TQ_TABLE(XDEBENTURES, XDEB, XDEBENTURES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDEBENTURES>)
