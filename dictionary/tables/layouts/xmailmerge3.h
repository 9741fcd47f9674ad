#pragma once
// XMAILMERGE3: mail-merge layout of 33 columns named A to Z and ZA to ZG.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMAILMERGE3_FIELDS(FIELD) \
  FIELD(A, rt::Text<200>)            \
  FIELD(B, rt::Text<200>)            \
  FIELD(C, rt::Text<200>)            \
  FIELD(D, rt::Text<200>)            \
  FIELD(E, rt::Text<200>)            \
  FIELD(F, rt::Text<200>)            \
  FIELD(G, rt::Text<200>)            \
  FIELD(H, rt::Text<200>)            \
  FIELD(I, rt::Text<200>)            \
  FIELD(J, rt::Text<200>)            \
  FIELD(K, rt::Text<200>)            \
  FIELD(L, rt::Text<200>)            \
  FIELD(M, rt::Text<200>)            \
  FIELD(N, rt::Text<200>)            \
  FIELD(O, rt::Text<200>)            \
  FIELD(P, rt::Text<200>)            \
  FIELD(Q, rt::Text<200>)            \
  FIELD(R, rt::Text<200>)            \
  FIELD(S, rt::Text<200>)            \
  FIELD(T, rt::Text<200>)            \
  FIELD(U, rt::Text<200>)            \
  FIELD(V, rt::Text<200>)            \
  FIELD(W, rt::Text<200>)            \
  FIELD(X, rt::Text<200>)            \
  FIELD(Y, rt::Text<200>)            \
  FIELD(Z, rt::Text<200>)            \
  FIELD(ZA, rt::Text<200>)           \
  FIELD(ZB, rt::Text<200>)           \
  FIELD(ZC, rt::Text<200>)           \
  FIELD(ZD, rt::Text<200>)           \
  FIELD(ZE, rt::Text<200>)           \
  FIELD(ZF, rt::Text<200>)           \
  FIELD(ZG, rt::Text<200>)

#define TQ_XMAILMERGE3_KEYS(K)

TQ_RECORD(XMAILMERGE3_RECORD, TQ_XMAILMERGE3_FIELDS, TQ_XMAILMERGE3_KEYS)

TQ_TABLE(XMAILMERGE3, MAIL3, XMAILMERGE3_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
