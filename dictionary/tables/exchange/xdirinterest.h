/*
 * Lists six columns of a director's interest, builds XDIRINTEREST_RECORD from them with no keys,
 * and declares a Csv table under the XDIRINT prefix.
 */
#pragma once
// XDIRINTEREST: layout of a director's interest (DIRINTEREST), without the own-
// shares flag.
#include "dictionary/table_frame.h"

// MEMBERID here is rt::Text<20>, wider than the rt::Text<10> MEMBERID in XMEMBERS.
#define TQ_XDIRINTEREST_FIELDS(TQ_F)   \
  TQ_F(DIRECTORID, int32_t)            \
  TQ_F(MEMBERID, rt::Text<20>)         \
  TQ_F(MEMBER_COMPANYID, rt::Text<30>) \
  TQ_F(FROMDATE, rt::Text<10>)         \
  TQ_F(TODATE, rt::Text<10>)           \
  TQ_F(NARRATIVE, rt::Text<50>)

#define TQ_XDIRINTEREST_KEYS(TQ_K)

TQ_RECORD(XDIRINTEREST_RECORD, TQ_XDIRINTEREST_FIELDS, TQ_XDIRINTEREST_KEYS)

TQ_TABLE(XDIRINTEREST, XDIRINT, XDIRINTEREST_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDIRINTEREST>)
