#pragma once
// CHDATA_ISSUEDSHARES: issued shares in the Companies House data per currency and
// class: prescribed particulars, number of shares, amounts paid and unpaid per
// share and aggregate nominal value.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_ISSUEDSHARES_FIELDS(TQ_F)   \
  TQ_F(CURRENCY, rt::Text<3>)                 \
  TQ_F(SHARECLASS, rt::Text<50>)              \
  TQ_F(PRESCRIBEDPARTICULARS, rt::Text<2000>) \
  TQ_F(NUMSHARES, rt::Dec<15,3>)              \
  TQ_F(AMOUNTPAIDPERSHARE, rt::Dec<21,6>)     \
  TQ_F(AMOUNTUNPAIDPERSHARE, rt::Dec<21,6>)   \
  TQ_F(AGGREGATENOMINALVALUE, rt::Dec<21,6>)

#define TQ_CHDATA_ISSUEDSHARES_KEYS(TQ_K)                               \
  TQ_K(BYCURRENCY, rt::KEY_DUP | rt::KEY_NOCASE, "CURRENCY SHARECLASS") \
  TQ_K(BYSHARECLASS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARECLASS CURRENCY")

TQ_RECORD(CHDATA_ISSUEDSHARES_RECORD, TQ_CHDATA_ISSUEDSHARES_FIELDS, TQ_CHDATA_ISSUEDSHARES_KEYS)

TQ_TABLE(CHDATA_ISSUEDSHARES, CHDIS, CHDATA_ISSUEDSHARES_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_IssuedShares")
