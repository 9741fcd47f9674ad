/*
 * Lists the 14 columns of a share-certificate log entry, builds XCERTLOG_RECORD from them with an
 * empty key list, and declares a Csv table whose file name comes from nameIn<tq::XXCERTLOG>, using
 * TQ_TABLE_SAME_PREFIX with no separate prefix argument.
 */
#pragma once
// XCERTLOG: layout of a share-certificate log entry (CERTLOG).
#include "dictionary/table_frame.h"

// Each entry pairs a column name with its type; DATE is rt::Text<20> rather than a numeric type,
// and CANCELLEDFLAG is a uint8_t.
#define TQ_XCERTLOG_FIELDS(TQ_F)           \
  TQ_F(ID, int32_t)                        \
  TQ_F(DATE, rt::Text<20>)                 \
  TQ_F(COID, int32_t)                      \
  TQ_F(MEMCOID, rt::Text<20>)              \
  TQ_F(EVENTLOGID, int32_t)                \
  TQ_F(SHARETYPEDESCRIPTION, rt::Text<50>) \
  TQ_F(CERTIFICATENUMBER, rt::Text<20>)    \
  TQ_F(CERPREFIX, rt::Text<20>)            \
  TQ_F(CERTSUFFIX, rt::Text<20>)           \
  TQ_F(NUMBERSHARES, rt::Dec<13,0>)        \
  TQ_F(PERSONID, int32_t)                  \
  TQ_F(COMPANYNAME, rt::Text<75>)          \
  TQ_F(CANCELLEDFLAG, uint8_t)             \
  TQ_F(NOTES, rt::Text<4000>)

#define TQ_XCERTLOG_KEYS(TQ_K)

TQ_RECORD(XCERTLOG_RECORD, TQ_XCERTLOG_FIELDS, TQ_XCERTLOG_KEYS)

TQ_TABLE_SAME_PREFIX(XCERTLOG, XCERTLOG_RECORD, .kind = rt::StorageKind::Csv,
                     .fileNameOf = &tq::tables::nameIn<tq::XXCERTLOG>)
