/*
 * Declares a keyless CSV mail-merge record of 33 rt::Text<200> columns. As with the other
 * mail-merge layouts, its file name is taken from tq::tables::nameIn<tq::MERGEFILE>.
 */
#pragma once
// XMAILMERGE3: mail-merge layout of 33 columns named A to Z and ZA to ZG.
#include "dictionary/table_frame.h"

// The names jump from Z straight to ZA, so ZA is the 27th field and ZG the 33rd. Unlike
// XMAILMERGE2, there are no AA-style names, and code that looks columns up by name must use the
// Z-prefixed ones.
#define TQ_XMAILMERGE3_FIELDS(TQ_F) \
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
  TQ_F(ZA, rt::Text<200>)           \
  TQ_F(ZB, rt::Text<200>)           \
  TQ_F(ZC, rt::Text<200>)           \
  TQ_F(ZD, rt::Text<200>)           \
  TQ_F(ZE, rt::Text<200>)           \
  TQ_F(ZF, rt::Text<200>)           \
  TQ_F(ZG, rt::Text<200>)

// Empty, so this layout has no keys.
#define TQ_XMAILMERGE3_KEYS(TQ_K)

TQ_RECORD(XMAILMERGE3_RECORD, TQ_XMAILMERGE3_FIELDS, TQ_XMAILMERGE3_KEYS)

TQ_TABLE(XMAILMERGE3, MAIL3, XMAILMERGE3_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
