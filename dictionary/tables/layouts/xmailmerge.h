/*
 * Declares a CSV-backed record of fifteen rt::Text<200> columns with no keys, whose file name
 * comes from tq::tables::nameIn<tq::MERGEFILE> rather than from a fixed string.
 */
#pragma once
// XMAILMERGE: mail-merge layout of 15 columns named A to O.
#include "dictionary/table_frame.h"

#define TQ_XMAILMERGE_FIELDS(TQ_F) \
  TQ_F(A, rt::Text<200>)           \
  TQ_F(B, rt::Text<200>)           \
  TQ_F(C, rt::Text<200>)           \
  TQ_F(D, rt::Text<200>)           \
  TQ_F(E, rt::Text<200>)           \
  TQ_F(F, rt::Text<200>)           \
  TQ_F(G, rt::Text<200>)           \
  TQ_F(H, rt::Text<200>)           \
  TQ_F(I, rt::Text<200>)           \
  TQ_F(J, rt::Text<200>)           \
  TQ_F(K, rt::Text<200>)           \
  TQ_F(L, rt::Text<200>)           \
  TQ_F(M, rt::Text<200>)           \
  TQ_F(N, rt::Text<200>)           \
  TQ_F(O, rt::Text<200>)

// Expands to nothing, so TQ_RECORD receives an empty key list for this layout.
#define TQ_XMAILMERGE_KEYS(TQ_K)

TQ_RECORD(XMAILMERGE_RECORD, TQ_XMAILMERGE_FIELDS, TQ_XMAILMERGE_KEYS)

TQ_TABLE(XMAILMERGE, MAIL, XMAILMERGE_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
