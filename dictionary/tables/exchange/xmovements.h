/*
 * Lists 40 columns of a share movement, builds XMOVEMENTS_RECORD from them with an empty key list,
 * and declares a Csv table under the XMOV prefix, with its file name from nameIn<tq::XXMOVEMENTS>.
 * Each use of the list applies the macro passed in once per entry, top to bottom.
 */
#pragma once
// XMOVEMENTS: layout of a share movement (MOVEMENTS).
#include "dictionary/table_frame.h"

// NOSHARES and the two DISTINCTIVE_NUMBERS columns are rt::Dec<13,0>, while NOMINAL_VALUE,
// PAYABLE_TOTAL and AMOUNT_CREDITED are rt::Dec<15,2>; PAYABLE_PER_SHARE, next to them, is text.
// The first column, MEMBE_COMPANYRID, is rt::Text<20>, the type of MEMBER_COMPANYID in XMEMBERS.
// F42_DATENIC_PAID is an int32_t, while F42_DATENIC_PAIDBYEMPLOYEE and the other dates are
// rt::Text<10>. MATCHINGMOVEMENTID has the same int32_t type as MOVEMENTID.
#define TQ_XMOVEMENTS_FIELDS(TQ_F)                           \
  TQ_F(MEMBE_COMPANYRID, rt::Text<20>)                       \
  TQ_F(COMPANYID, int32_t)                                   \
  TQ_F(SHARETYPEID, int32_t)                                 \
  TQ_F(DATE, rt::Text<10>)                                   \
  TQ_F(TYPE, rt::Text<20>)                                   \
  TQ_F(SUBSCRIBER, int16_t)                                  \
  TQ_F(ALLOT_TRANSFER_NUMBER, rt::Text<20>)                  \
  TQ_F(NOSHARES, rt::Dec<13,0>)                              \
  TQ_F(DISTINCTIVE_NUMBERS_FROM, rt::Dec<13,0>)              \
  TQ_F(DISTINCTIVE_NUMBERS_TO, rt::Dec<13,0>)                \
  TQ_F(NOMINAL_VALUE, rt::Dec<15,2>)                         \
  TQ_F(PAYABLE_PER_SHARE, rt::Text<20>)                      \
  TQ_F(PAYABLE_TOTAL, rt::Dec<15,2>)                         \
  TQ_F(DATE_PAID, rt::Text<10>)                              \
  TQ_F(PAID_REF, rt::Text<100>)                              \
  TQ_F(AMOUNT_CREDITED, rt::Dec<15,2>)                       \
  TQ_F(COMMENTS, rt::Text<150>)                              \
  TQ_F(D_1, rt::Text<10>)                                    \
  TQ_F(D_2, rt::Text<10>)                                    \
  TQ_F(S_1, rt::Text<50>)                                    \
  TQ_F(S_2, rt::Text<50>)                                    \
  TQ_F(N_1, int32_t)                                         \
  TQ_F(N_2, int32_t)                                         \
  TQ_F(FORM42APPLIES, uint8_t)                               \
  TQ_F(FORM42SCHEDULE, rt::Text<2>)                          \
  TQ_F(F42_TOTALMARKETVALUEWHENACQUIRED, rt::Dec<13,2>)      \
  TQ_F(F42_PAYE_OPERATED, rt::Text<3>)                       \
  TQ_F(F42_TOTALMARKETVALUEIGNORINGREDUCTION, rt::Dec<13,2>) \
  TQ_F(F42_RESTRICTIONELECTIONS, rt::Text<1>)                \
  TQ_F(F42_ACTUALMARKETVALUE, rt::Dec<13,2>)                 \
  TQ_F(F42_ERSNIC_PAID_AGREEMENT, rt::Dec<13,2>)             \
  TQ_F(F42_ERSNIC_PAID_ELECTION, rt::Dec<13,2>)              \
  TQ_F(F42_DATENIC_PAID, int32_t)                            \
  TQ_F(FORM42CONVERSIONFLAG, rt::Text<1>)                    \
  TQ_F(MOVEMENTID, int32_t)                                  \
  TQ_F(MATCHINGMOVEMENTID, int32_t)                          \
  TQ_F(OTHER_MEMBERID, rt::Text<10>)                         \
  TQ_F(F42_NATUREOFREDUCTION, rt::Text<1>)                   \
  TQ_F(F42_DATENIC_PAIDBYEMPLOYEE, rt::Text<10>)             \
  TQ_F(UNREGISTERED, uint8_t)

// Expands to nothing, so MOVEMENTID is not declared as a key.
#define TQ_XMOVEMENTS_KEYS(TQ_K)

TQ_RECORD(XMOVEMENTS_RECORD, TQ_XMOVEMENTS_FIELDS, TQ_XMOVEMENTS_KEYS)

TQ_TABLE(XMOVEMENTS, XMOV, XMOVEMENTS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMOVEMENTS>)
