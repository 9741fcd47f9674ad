/*
 * Declares CHDISC, an in-memory table of share-capital totals, one row per currency.
 */
#pragma once
// CHDATA_ISSUEDSHARECAP: issued capital totals in the Companies House data per
// currency.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_ISSUEDSHARECAP_FIELDS(TQ_F) \
  TQ_F(NUMSHARES, rt::Dec<13,0>)              \
  TQ_F(CURRENCY, rt::Text<3>)                 \
  TQ_F(SHAREVALUE, rt::Dec<15,3>)

// BYCURRENCY allows duplicates and ignores case, so several rows may share one currency code.
#define TQ_CHDATA_ISSUEDSHARECAP_KEYS(TQ_K) \
  TQ_K(BYCURRENCY, rt::KEY_DUP | rt::KEY_NOCASE, "CURRENCY")

TQ_RECORD(CHDATA_ISSUEDSHARECAP_RECORD, TQ_CHDATA_ISSUEDSHARECAP_FIELDS, TQ_CHDATA_ISSUEDSHARECAP_KEYS)

TQ_TABLE(CHDATA_ISSUEDSHARECAP, CHDISC, CHDATA_ISSUEDSHARECAP_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_IssuedShareCap")
