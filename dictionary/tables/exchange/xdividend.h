#pragma once
// XDIVIDEND: layout of a dividend (DIVIDENDS); the identifier is named
// XDIV:DIVIDENDID.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XDIVIDEND_FIELDS(F)     \
  F(COID, int32_t)                 \
  F(SHARETYPEID, int32_t)          \
  F(DATE, rt::Text<10>)            \
  F(RATE, rt::Dec<15,8>)           \
  F(TAXRATE, rt::Dec<7,2>)         \
  F(REGISTERED_DATE, rt::Text<10>) \
  F(DESCRIPTION, rt::Text<100>)    \
  F(SIGNED_BY, rt::Text<75>)       \
  F(NARRATIVE, rt::Text<1000>)     \
  F(DIVIDENDID, int32_t)

#define TQ_XDIVIDEND_KEYS(K)

TQ_RECORD(XDIVIDEND_RECORD, TQ_XDIVIDEND_FIELDS, TQ_XDIVIDEND_KEYS)

TQ_TABLE(XDIVIDEND, XDIV, XDIVIDEND_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDIVIDENDS>)
