#pragma once
// XMAILMERGE2: mail-merge layout of 61 columns named A to BJ (there is no column
// AV).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMAILMERGE2_FIELDS(FIELD) \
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
  FIELD(AA, rt::Text<200>)           \
  FIELD(AB, rt::Text<200>)           \
  FIELD(AC, rt::Text<200>)           \
  FIELD(AD, rt::Text<200>)           \
  FIELD(AE, rt::Text<200>)           \
  FIELD(AF, rt::Text<200>)           \
  FIELD(AG, rt::Text<200>)           \
  FIELD(AH, rt::Text<200>)           \
  FIELD(AI, rt::Text<200>)           \
  FIELD(AJ, rt::Text<200>)           \
  FIELD(AK, rt::Text<200>)           \
  FIELD(AL, rt::Text<200>)           \
  FIELD(AM, rt::Text<200>)           \
  FIELD(AN, rt::Text<200>)           \
  FIELD(AO, rt::Text<200>)           \
  FIELD(AP, rt::Text<200>)           \
  FIELD(AQ, rt::Text<200>)           \
  FIELD(AR, rt::Text<200>)           \
  FIELD(AS, rt::Text<200>)           \
  FIELD(AT, rt::Text<200>)           \
  FIELD(AU, rt::Text<200>)           \
  FIELD(AW, rt::Text<200>)           \
  FIELD(AX, rt::Text<200>)           \
  FIELD(AY, rt::Text<200>)           \
  FIELD(AZ, rt::Text<200>)           \
  FIELD(BA, rt::Text<200>)           \
  FIELD(BB, rt::Text<200>)           \
  FIELD(BC, rt::Text<200>)           \
  FIELD(BD, rt::Text<200>)           \
  FIELD(BE, rt::Text<200>)           \
  FIELD(BF, rt::Text<200>)           \
  FIELD(BG, rt::Text<200>)           \
  FIELD(BH, rt::Text<200>)           \
  FIELD(BI, rt::Text<200>)           \
  FIELD(BJ, rt::Text<200>)

#define TQ_XMAILMERGE2_KEYS(K)

TQ_RECORD(XMAILMERGE2_RECORD, TQ_XMAILMERGE2_FIELDS, TQ_XMAILMERGE2_KEYS)

TQ_TABLE(XMAILMERGE2, MAIL2, XMAILMERGE2_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
