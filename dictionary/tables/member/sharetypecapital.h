#pragma once
// SHARETYPECAPITAL: in-memory statement of capital per currency and class: amounts
// payable, paid and unpaid per share, number of shares, aggregate nominal value,
// rights, and whether the class had movements in the period.
#include "dictionary/table_frame.h"

#define TQ_SHARETYPECAPITAL_FIELDS(F)       \
  F(CURRENCY, rt::Text<50>)                 \
  F(SHARETYPEDESCRIPTION, rt::Text<50>)     \
  F(SHARETYPEID, int32_t)                   \
  F(PAYABLE_PER_SHARE, rt::Dec<17,6>)       \
  F(PAID_PER_SHARE, rt::Dec<17,7>)          \
  F(UNPAID_PER_SHARE, rt::Dec<17,7>)        \
  F(NOSHARES, rt::Dec<13,0>)                \
  F(AGGREGATE_NOMINAL_VALUE, rt::Dec<15,2>) \
  F(RIGHTS, rt::Text<3500>)                 \
  F(MOVEMENTSINPERIOD, uint8_t)              /* 1 when a movement dated in the period touched the line */

#define TQ_SHARETYPECAPITAL_KEYS(K)                                                                  \
  K(BYCURRENCYSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "CURRENCY SHARETYPEDESCRIPTION PAID_PER_SHARE UNPAID_PER_SHARE") \
  K(BYSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID")

TQ_RECORD(SHARETYPECAPITAL_RECORD, TQ_SHARETYPECAPITAL_FIELDS, TQ_SHARETYPECAPITAL_KEYS)

TQ_TABLE(SHARETYPECAPITAL, STC, SHARETYPECAPITAL_RECORD, .kind = rt::StorageKind::Memory, .fileName = "STC")
