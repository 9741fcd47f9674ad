/*
 * Lists ten dividend columns, builds XDIVIDEND_RECORD with no keys, and declares a Csv table under
 * the XDIV prefix, named through nameIn<tq::XXDIVIDENDS>.
 */
#pragma once
// XDIVIDEND: layout of a dividend (DIVIDENDS); the identifier is named
// XDIV:DIVIDENDID.
#include "dictionary/table_frame.h"

// RATE is rt::Dec<15,8> and TAXRATE is rt::Dec<7,2>; both dates are rt::Text<10>.
#define TQ_XDIVIDEND_FIELDS(TQ_F)     \
  TQ_F(COID, int32_t)                 \
  TQ_F(SHARETYPEID, int32_t)          \
  TQ_F(DATE, rt::Text<10>)            \
  TQ_F(RATE, rt::Dec<15,8>)           \
  TQ_F(TAXRATE, rt::Dec<7,2>)         \
  TQ_F(REGISTERED_DATE, rt::Text<10>) \
  TQ_F(DESCRIPTION, rt::Text<100>)    \
  TQ_F(SIGNED_BY, rt::Text<75>)       \
  TQ_F(NARRATIVE, rt::Text<1000>)     \
  TQ_F(DIVIDENDID, int32_t)

#define TQ_XDIVIDEND_KEYS(TQ_K)

TQ_RECORD(XDIVIDEND_RECORD, TQ_XDIVIDEND_FIELDS, TQ_XDIVIDEND_KEYS)

TQ_TABLE(XDIVIDEND, XDIV, XDIVIDEND_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDIVIDENDS>)
