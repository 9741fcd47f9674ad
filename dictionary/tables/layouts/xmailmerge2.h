/*
 * Declares a keyless CSV mail-merge record whose 61 columns all have type rt::Text<200>. Like the
 * other mail-merge layouts, it gets its file name from tq::tables::nameIn<tq::MERGEFILE>, so the
 * table is not bound to one fixed file name.
 */
#pragma once
// XMAILMERGE2: mail-merge layout of 61 columns named A to BJ (there is no column
// AV).
#include "dictionary/table_frame.h"

// The X-macro applies TQ_F to each name and type in list order, so this list fixes every field's
// position. With AV absent, AU is the 47th field, AW the 48th and BJ the 61st. Inserting AV would
// move every field from AW onwards by one place.
#define TQ_XMAILMERGE2_FIELDS(TQ_F) \
  TQ_F(A, rt::Text<200>)            \
  TQ_F(B, rt::Text<200>)            \
  TQ_F(C, rt::Text<200>)            \
  TQ_F(D, rt::Text<200>)            \
  TQ_F(E, rt::Text<200>)            \
  TQ_F(F, rt::Text<200>)            \
  TQ_F(G, rt::Text<200>)            \
  TQ_F(H, rt::Text<200>)            \
  TQ_F(I, rt::Text<200>)            \
  TQ_F(J, rt::Text<200>)            \
  TQ_F(K, rt::Text<200>)            \
  TQ_F(L, rt::Text<200>)            \
  TQ_F(M, rt::Text<200>)            \
  TQ_F(N, rt::Text<200>)            \
  TQ_F(O, rt::Text<200>)            \
  TQ_F(P, rt::Text<200>)            \
  TQ_F(Q, rt::Text<200>)            \
  TQ_F(R, rt::Text<200>)            \
  TQ_F(S, rt::Text<200>)            \
  TQ_F(T, rt::Text<200>)            \
  TQ_F(U, rt::Text<200>)            \
  TQ_F(V, rt::Text<200>)            \
  TQ_F(W, rt::Text<200>)            \
  TQ_F(X, rt::Text<200>)            \
  TQ_F(Y, rt::Text<200>)            \
  TQ_F(Z, rt::Text<200>)            \
  TQ_F(AA, rt::Text<200>)           \
  TQ_F(AB, rt::Text<200>)           \
  TQ_F(AC, rt::Text<200>)           \
  TQ_F(AD, rt::Text<200>)           \
  TQ_F(AE, rt::Text<200>)           \
  TQ_F(AF, rt::Text<200>)           \
  TQ_F(AG, rt::Text<200>)           \
  TQ_F(AH, rt::Text<200>)           \
  TQ_F(AI, rt::Text<200>)           \
  TQ_F(AJ, rt::Text<200>)           \
  TQ_F(AK, rt::Text<200>)           \
  TQ_F(AL, rt::Text<200>)           \
  TQ_F(AM, rt::Text<200>)           \
  TQ_F(AN, rt::Text<200>)           \
  TQ_F(AO, rt::Text<200>)           \
  TQ_F(AP, rt::Text<200>)           \
  TQ_F(AQ, rt::Text<200>)           \
  TQ_F(AR, rt::Text<200>)           \
  TQ_F(AS, rt::Text<200>)           \
  TQ_F(AT, rt::Text<200>)           \
  TQ_F(AU, rt::Text<200>)           \
  TQ_F(AW, rt::Text<200>)           \
  TQ_F(AX, rt::Text<200>)           \
  TQ_F(AY, rt::Text<200>)           \
  TQ_F(AZ, rt::Text<200>)           \
  TQ_F(BA, rt::Text<200>)           \
  TQ_F(BB, rt::Text<200>)           \
  TQ_F(BC, rt::Text<200>)           \
  TQ_F(BD, rt::Text<200>)           \
  TQ_F(BE, rt::Text<200>)           \
  TQ_F(BF, rt::Text<200>)           \
  TQ_F(BG, rt::Text<200>)           \
  TQ_F(BH, rt::Text<200>)           \
  TQ_F(BI, rt::Text<200>)           \
  TQ_F(BJ, rt::Text<200>)

// Empty, so XMAILMERGE2_RECORD declares no keys.
#define TQ_XMAILMERGE2_KEYS(TQ_K)

// Passes the field and key lists by macro name, so TQ_RECORD expands them with its own per-field
// and per-key macros.
TQ_RECORD(XMAILMERGE2_RECORD, TQ_XMAILMERGE2_FIELDS, TQ_XMAILMERGE2_KEYS)

TQ_TABLE(XMAILMERGE2, MAIL2, XMAILMERGE2_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
