#pragma once
// XMINUTES: layout of minutes (MINUTES), with the narrative as a text column of
// 64000.
#include "dictionary/table_frame.h"

#define TQ_XMINUTES_FIELDS(TQ_F)  \
  TQ_F(COMPANYID, int32_t)        \
  TQ_F(ID, int32_t)               \
  TQ_F(DATE, rt::Text<10>)        \
  TQ_F(DESCRIPTION, rt::Text<50>) \
  TQ_F(PLACEHELD, rt::Text<50>)   \
  TQ_F(SUBJECT, rt::Text<50>)     \
  TQ_F(NARRATIVE, rt::Text<64000>)

#define TQ_XMINUTES_KEYS(TQ_K)

TQ_RECORD(XMINUTES_RECORD, TQ_XMINUTES_FIELDS, TQ_XMINUTES_KEYS)

TQ_TABLE(XMINUTES, XMIN, XMINUTES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMINUTES>)
