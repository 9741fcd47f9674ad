#pragma once
// XDIRINTEREST: layout of a director's interest (DIRINTEREST), without the own-
// shares flag.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XDIRINTEREST_FIELDS(F)   \
  F(DIRECTORID, int32_t)            \
  F(MEMBERID, rt::Text<20>)         \
  F(MEMBER_COMPANYID, rt::Text<30>) \
  F(FROMDATE, rt::Text<10>)         \
  F(TODATE, rt::Text<10>)           \
  F(NARRATIVE, rt::Text<50>)

#define TQ_XDIRINTEREST_KEYS(K)

TQ_RECORD(XDIRINTEREST_RECORD, TQ_XDIRINTEREST_FIELDS, TQ_XDIRINTEREST_KEYS)

TQ_TABLE(XDIRINTEREST, XDIRINT, XDIRINTEREST_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDIRINTEREST>)
