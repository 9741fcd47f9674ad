#pragma once
// STC_CURRENCIES: in-memory statement-of-capital totals per currency: number of
// shares and aggregate nominal value.
#include "dictionary/table_frame.h"

#define TQ_STC_CURRENCIES_FIELDS(TQ_F) \
  TQ_F(NUMBERSHARES, rt::Dec<13,0>)    \
  TQ_F(AGGREGATENOMVAL, rt::Dec<15,2>) \
  TQ_F(SHARECURRENCY, rt::Text<50>)

#define TQ_STC_CURRENCIES_KEYS(TQ_K) \
  TQ_K(BYSHARECURRENCY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "SHARECURRENCY")

TQ_RECORD(STC_CURRENCIES_RECORD, TQ_STC_CURRENCIES_FIELDS, TQ_STC_CURRENCIES_KEYS)

TQ_TABLE(STC_CURRENCIES, STCC, STC_CURRENCIES_RECORD, .kind = rt::StorageKind::Memory, .fileName = "STC_CURR")
