#pragma once
// DEBENTURES: register of debentures per company: dates of the debenture, of the
// deed, of repayment and of the resolution, reference, interest rate, amount of
// the present issue, three spare texts and eight memos (amount, holders, property
// charged, interest dates, remarks, trustees and two spare).
#include "dictionary/table_frame.h"

#define TQ_DEBENTURES_FIELDS(TQ_F)                                                            \
  TQ_F(COMPANYID, int32_t)                                                                    \
  TQ_F(ID, int32_t)                                                                           \
  TQ_F(DATE_DEBENTURE, int32_t)                       /* shown as "Date of Issue:" */         \
  TQ_F(DATE_DEED, int32_t)                            /* shown as "Date of Deed (if any):" */ \
  TQ_F(REFERENCE, rt::Text<20>)                                                               \
  TQ_F(INTEREST_PER_ANNUM, rt::Text<10>)                                                      \
  TQ_F(DATE_REPAYMENT, int32_t)                       /* shown as "Repaid on:" */             \
  TQ_F(DATE_RESOLUTION, int32_t)                                                              \
  TQ_F(AMOUNT_PRESENT_ISSUE, rt::Dec<13,2>)                                                   \
  TQ_F(S1, rt::Text<100>)                                                                     \
  TQ_F(S2, rt::Text<100>)                                                                     \
  TQ_F(S3, rt::Text<100>)                                                                     \
  TQ_F(AMOUNT_DEBENTURE, rt::Memo<1000>)                                                      \
  TQ_F(DEBENTURE_HOLDER_DETAILS, rt::Memo<1000>)                                              \
  TQ_F(DESCRIPTION_CHARGED_PROPERTY, rt::Memo<1000>)                                          \
  TQ_F(INTEREST_DATES_PAYABLE, rt::Memo<200>)                                                 \
  TQ_F(REMARKS, rt::Memo<1000>)                                                               \
  TQ_F(NAME_TRUSTEES, rt::Memo<1000>)                                                         \
  TQ_F(M1, rt::Memo<1000>)                                                                    \
  TQ_F(M2, rt::Memo<1000>)

#define TQ_DEBENTURES_KEYS(TQ_K)                                                         \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID REFERENCE DATE_DEBENTURE") \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")

TQ_RECORD(DEBENTURES_RECORD, TQ_DEBENTURES_FIELDS, TQ_DEBENTURES_KEYS)

TQ_TABLE(DEBENTURES, DEB, DEBENTURES_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "DEBENTUR")
