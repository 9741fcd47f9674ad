#pragma once
// XCERTLOG: layout of a share-certificate log entry (CERTLOG).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_XCERTLOG_FIELDS(F)           \
  F(ID, int32_t)                        \
  F(DATE, rt::Text<20>)                 \
  F(COID, int32_t)                      \
  F(MEMCOID, rt::Text<20>)              \
  F(EVENTLOGID, int32_t)                \
  F(SHARETYPEDESCRIPTION, rt::Text<50>) \
  F(CERTIFICATENUMBER, rt::Text<20>)    \
  F(CERPREFIX, rt::Text<20>)            \
  F(CERTSUFFIX, rt::Text<20>)           \
  F(NUMBERSHARES, rt::Dec<13,0>)        \
  F(PERSONID, int32_t)                  \
  F(COMPANYNAME, rt::Text<75>)          \
  F(CANCELLEDFLAG, uint8_t)             \
  F(NOTES, rt::Text<4000>)

#define TQ_XCERTLOG_KEYS(K)

TQ_RECORD(XCERTLOG_RECORD, TQ_XCERTLOG_FIELDS, TQ_XCERTLOG_KEYS)

TQ_TABLE_SAME_PREFIX(XCERTLOG, XCERTLOG_RECORD, .kind = rt::StorageKind::Csv,
                     .fileNameOf = &tq::tables::nameIn<tq::XXCERTLOG>)
