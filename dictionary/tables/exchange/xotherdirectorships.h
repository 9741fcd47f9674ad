/*
 * Lists 13 columns of another directorship, builds XOTHERDIRECTORSHIPS_RECORD with no keys, and
 * declares a Csv table under the XOTH prefix, named through nameIn<tq::XXOTHERDIRECTORSHIPS>.
 */
#pragma once
// XOTHERDIRECTORSHIPS: layout of another directorship (OTHERDIRECTORSHIPS), with
// an alternative company number.
#include "dictionary/table_frame.h"

// DIRECTORID is an int32_t, like DIRECTORID in XDIRECTORS. COMPANY_NAME is rt::Text<160> and
// COMMENTS only rt::Text<35>, and both company numbers are rt::Text<20>.
#define TQ_XOTHERDIRECTORSHIPS_FIELDS(TQ_F) \
  TQ_F(DIRECTORID, int32_t)                 \
  TQ_F(COMPANY_NAME, rt::Text<160>)         \
  TQ_F(FROM_DATE, rt::Text<10>)             \
  TQ_F(TO_DATE, rt::Text<10>)               \
  TQ_F(COMMENTS, rt::Text<35>)              \
  TQ_F(S_1, rt::Text<50>)                   \
  TQ_F(S_2, rt::Text<50>)                   \
  TQ_F(D_1, rt::Text<10>)                   \
  TQ_F(D_2, rt::Text<10>)                   \
  TQ_F(N_1, int32_t)                        \
  TQ_F(N_2, int32_t)                        \
  TQ_F(COMPANY_NUMBER, rt::Text<20>)        \
  TQ_F(ALT_COMPANY_NUMBER, rt::Text<20>)

#define TQ_XOTHERDIRECTORSHIPS_KEYS(TQ_K)

TQ_RECORD(XOTHERDIRECTORSHIPS_RECORD, TQ_XOTHERDIRECTORSHIPS_FIELDS, TQ_XOTHERDIRECTORSHIPS_KEYS)

TQ_TABLE(XOTHERDIRECTORSHIPS, XOTH, XOTHERDIRECTORSHIPS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXOTHERDIRECTORSHIPS>)
