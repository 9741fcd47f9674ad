#pragma once
// SHARETYPECAPITAL: in-memory statement of capital per currency and class: amounts
// payable, paid and unpaid per share, number of shares, aggregate nominal value,
// rights, and whether the class had movements in the period.
#include "dictionary/table_frame.h"

#define TQ_SHARETYPECAPITAL_FIELDS(TQ_F)       \
  TQ_F(CURRENCY, rt::Text<50>)                 \
  TQ_F(SHARETYPEDESCRIPTION, rt::Text<50>)     \
  TQ_F(SHARETYPEID, int32_t)                   \
  TQ_F(PAYABLE_PER_SHARE, rt::Dec<17,6>)       \
  TQ_F(PAID_PER_SHARE, rt::Dec<17,7>)          \
  TQ_F(UNPAID_PER_SHARE, rt::Dec<17,7>)        \
  TQ_F(NOSHARES, rt::Dec<13,0>)                \
  TQ_F(AGGREGATE_NOMINAL_VALUE, rt::Dec<15,2>) \
  TQ_F(RIGHTS, rt::Text<3500>)                 \
  TQ_F(MOVEMENTSINPERIOD, uint8_t)              /* 1 when a movement dated in the period touched the line */

#define TQ_SHARETYPECAPITAL_KEYS(TQ_K)                                                               \
  TQ_K(BYCURRENCYSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "CURRENCY SHARETYPEDESCRIPTION PAID_PER_SHARE UNPAID_PER_SHARE") \
  TQ_K(BYSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID")

TQ_RECORD(SHARETYPECAPITAL_RECORD, TQ_SHARETYPECAPITAL_FIELDS, TQ_SHARETYPECAPITAL_KEYS)

TQ_TABLE(SHARETYPECAPITAL, STC, SHARETYPECAPITAL_RECORD, .kind = rt::StorageKind::Memory, .fileName = "STC")
