#pragma once
// SHARETYPEALLOTMENTS: in-memory allotment lines of a statement of capital: per
// currency and class the amounts payable, paid and unpaid per share, shares
// allotted, nominal value per share and the text of any non-cash consideration.
#include "dictionary/table_frame.h"

#define TQ_SHARETYPEALLOTMENTS_FIELDS(TQ_F)                                                          \
  TQ_F(SHARETYPEALLOTMENTID, int32_t)             /* line number 1, 2, 3 ... in order of creation */ \
  TQ_F(CURRENCY, rt::Text<50>)                    /* currency code; blank for pounds sterling */     \
  TQ_F(SHARETYPEDESCRIPTION, rt::Text<50>)                                                           \
  TQ_F(SHARETYPEID, int32_t)                                                                         \
  TQ_F(PAYABLE_PER_SHARE, rt::Dec<17,6>)                                                             \
  TQ_F(PAID_PER_SHARE, rt::Dec<17,7>)                                                                \
  TQ_F(UNPAID_PER_SHARE, rt::Dec<17,7>)                                                              \
  TQ_F(NOSHARES, rt::Dec<13,0>)                                                                      \
  TQ_F(NOMINALVALUE_PERSHARE, rt::Dec<17,7>)                                                         \
  TQ_F(NONCASHCONSIDERATIONTEXT, rt::Text<1000>)  /* shown as "Details of non-cash consideration:" */

#define TQ_SHARETYPEALLOTMENTS_KEYS(TQ_K)                                                            \
  TQ_K(BYSHARETYPEALLOTMENTID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "SHARETYPEALLOTMENTID")             \
  TQ_K(BYCURRENCYSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "CURRENCY SHARETYPEDESCRIPTION -PAYABLE_PER_SHARE UNPAID_PER_SHARE") \
  TQ_K(BYSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID")

TQ_RECORD(SHARETYPEALLOTMENTS_RECORD, TQ_SHARETYPEALLOTMENTS_FIELDS, TQ_SHARETYPEALLOTMENTS_KEYS)

TQ_TABLE(SHARETYPEALLOTMENTS, STA, SHARETYPEALLOTMENTS_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "STA")
