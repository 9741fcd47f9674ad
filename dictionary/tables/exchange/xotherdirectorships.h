#pragma once
// XOTHERDIRECTORSHIPS: layout of another directorship (OTHERDIRECTORSHIPS), with
// an alternative company number.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XOTHERDIRECTORSHIPS_FIELDS(F) \
  F(DIRECTORID, int32_t)                 \
  F(COMPANY_NAME, rt::Text<160>)         \
  F(FROM_DATE, rt::Text<10>)             \
  F(TO_DATE, rt::Text<10>)               \
  F(COMMENTS, rt::Text<35>)              \
  F(S_1, rt::Text<50>)                   \
  F(S_2, rt::Text<50>)                   \
  F(D_1, rt::Text<10>)                   \
  F(D_2, rt::Text<10>)                   \
  F(N_1, int32_t)                        \
  F(N_2, int32_t)                        \
  F(COMPANY_NUMBER, rt::Text<20>)        \
  F(ALT_COMPANY_NUMBER, rt::Text<20>)

#define TQ_XOTHERDIRECTORSHIPS_KEYS(K)

TQ_RECORD(XOTHERDIRECTORSHIPS_RECORD, TQ_XOTHERDIRECTORSHIPS_FIELDS, TQ_XOTHERDIRECTORSHIPS_KEYS)

TQ_TABLE(XOTHERDIRECTORSHIPS, XOTH, XOTHERDIRECTORSHIPS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXOTHERDIRECTORSHIPS>)
