#pragma once
// XMAILMERGE: mail-merge layout of 15 columns named A to O.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMAILMERGE_FIELDS(FIELD) \
  FIELD(A, rt::Text<200>)           \
  FIELD(B, rt::Text<200>)           \
  FIELD(C, rt::Text<200>)           \
  FIELD(D, rt::Text<200>)           \
  FIELD(E, rt::Text<200>)           \
  FIELD(F, rt::Text<200>)           \
  FIELD(G, rt::Text<200>)           \
  FIELD(H, rt::Text<200>)           \
  FIELD(I, rt::Text<200>)           \
  FIELD(J, rt::Text<200>)           \
  FIELD(K, rt::Text<200>)           \
  FIELD(L, rt::Text<200>)           \
  FIELD(M, rt::Text<200>)           \
  FIELD(N, rt::Text<200>)           \
  FIELD(O, rt::Text<200>)

#define TQ_XMAILMERGE_KEYS(K)

TQ_RECORD(XMAILMERGE_RECORD, TQ_XMAILMERGE_FIELDS, TQ_XMAILMERGE_KEYS)

TQ_TABLE(XMAILMERGE, MAIL, XMAILMERGE_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
