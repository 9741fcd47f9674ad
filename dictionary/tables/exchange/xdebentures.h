/*
 * Lists the 20 columns of a debenture, feeds them with an empty key list to TQ_RECORD to form
 * XDEBENTURES_RECORD, and declares the XDEBENTURES table under the XDEB prefix with Csv storage
 * and a file name from nameIn<tq::XXDEBENTURES>.
 */
#pragma once
// XDEBENTURES: layout of a debenture (DEBENTURES), with the memos as text columns.
#include "dictionary/table_frame.h"

// AMOUNT_DEBENTURE is text of up to 1000 rather than a number; only AMOUNT_PRESENT_ISSUE uses
// rt::Dec<13,2>, and every date is an rt::Text<10>.
#define TQ_XDEBENTURES_FIELDS(TQ_F)                  \
  TQ_F(COMPANYID, int32_t)                           \
  TQ_F(ID, int32_t)                                  \
  TQ_F(DATE_DEBENTURE, rt::Text<10>)                 \
  TQ_F(DATE_DEED, rt::Text<10>)                      \
  TQ_F(AMOUNT_DEBENTURE, rt::Text<1000>)             \
  TQ_F(REFERENCE, rt::Text<20>)                      \
  TQ_F(INTEREST_PER_ANNUM, rt::Text<10>)             \
  TQ_F(DATE_REPAYMENT, rt::Text<10>)                 \
  TQ_F(DEBENTURE_HOLDER_DETAILS, rt::Text<1000>)     \
  TQ_F(DESCRIPTION_CHARGED_PROPERTY, rt::Text<1000>) \
  TQ_F(REMARKS, rt::Text<1000>)                      \
  TQ_F(INTEREST_DATES_PAYABLE, rt::Text<200>)        \
  TQ_F(DATE_RESOLUTION, rt::Text<10>)                \
  TQ_F(NAME_TRUSTEES, rt::Text<1000>)                \
  TQ_F(AMOUNT_PRESENT_ISSUE, rt::Dec<13,2>)          \
  TQ_F(S1, rt::Text<100>)                            \
  TQ_F(S2, rt::Text<100>)                            \
  TQ_F(S3, rt::Text<100>)                            \
  TQ_F(M1, rt::Text<1000>)                           \
  TQ_F(M2, rt::Text<1000>)

// Expands to nothing, so the record gets no key entries.
#define TQ_XDEBENTURES_KEYS(TQ_K)

TQ_RECORD(XDEBENTURES_RECORD, TQ_XDEBENTURES_FIELDS, TQ_XDEBENTURES_KEYS)

TQ_TABLE(XDEBENTURES, XDEB, XDEBENTURES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDEBENTURES>)
