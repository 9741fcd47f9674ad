#pragma once
// XMINUTES: layout of minutes (MINUTES), with the narrative as a text column of
// 64000.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMINUTES_FIELDS(F)  \
  F(COMPANYID, int32_t)        \
  F(ID, int32_t)               \
  F(DATE, rt::Text<10>)        \
  F(DESCRIPTION, rt::Text<50>) \
  F(PLACEHELD, rt::Text<50>)   \
  F(SUBJECT, rt::Text<50>)     \
  F(NARRATIVE, rt::Text<64000>)

#define TQ_XMINUTES_KEYS(K)

TQ_RECORD(XMINUTES_RECORD, TQ_XMINUTES_FIELDS, TQ_XMINUTES_KEYS)

TQ_TABLE(XMINUTES, XMIN, XMINUTES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMINUTES>)
