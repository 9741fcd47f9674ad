#pragma once
// XMOVEMENTS: layout of a share movement (MOVEMENTS).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMOVEMENTS_FIELDS(F)                           \
  F(MEMBE_COMPANYRID, rt::Text<20>)                       \
  F(COMPANYID, int32_t)                                   \
  F(SHARETYPEID, int32_t)                                 \
  F(DATE, rt::Text<10>)                                   \
  F(TYPE, rt::Text<20>)                                   \
  F(SUBSCRIBER, int16_t)                                  \
  F(ALLOT_TRANSFER_NUMBER, rt::Text<20>)                  \
  F(NOSHARES, rt::Dec<13,0>)                              \
  F(DISTINCTIVE_NUMBERS_FROM, rt::Dec<13,0>)              \
  F(DISTINCTIVE_NUMBERS_TO, rt::Dec<13,0>)                \
  F(NOMINAL_VALUE, rt::Dec<15,2>)                         \
  F(PAYABLE_PER_SHARE, rt::Text<20>)                      \
  F(PAYABLE_TOTAL, rt::Dec<15,2>)                         \
  F(DATE_PAID, rt::Text<10>)                              \
  F(PAID_REF, rt::Text<100>)                              \
  F(AMOUNT_CREDITED, rt::Dec<15,2>)                       \
  F(COMMENTS, rt::Text<150>)                              \
  F(D_1, rt::Text<10>)                                    \
  F(D_2, rt::Text<10>)                                    \
  F(S_1, rt::Text<50>)                                    \
  F(S_2, rt::Text<50>)                                    \
  F(N_1, int32_t)                                         \
  F(N_2, int32_t)                                         \
  F(FORM42APPLIES, uint8_t)                               \
  F(FORM42SCHEDULE, rt::Text<2>)                          \
  F(F42_TOTALMARKETVALUEWHENACQUIRED, rt::Dec<13,2>)      \
  F(F42_PAYE_OPERATED, rt::Text<3>)                       \
  F(F42_TOTALMARKETVALUEIGNORINGREDUCTION, rt::Dec<13,2>) \
  F(F42_RESTRICTIONELECTIONS, rt::Text<1>)                \
  F(F42_ACTUALMARKETVALUE, rt::Dec<13,2>)                 \
  F(F42_ERSNIC_PAID_AGREEMENT, rt::Dec<13,2>)             \
  F(F42_ERSNIC_PAID_ELECTION, rt::Dec<13,2>)              \
  F(F42_DATENIC_PAID, int32_t)                            \
  F(FORM42CONVERSIONFLAG, rt::Text<1>)                    \
  F(MOVEMENTID, int32_t)                                  \
  F(MATCHINGMOVEMENTID, int32_t)                          \
  F(OTHER_MEMBERID, rt::Text<10>)                         \
  F(F42_NATUREOFREDUCTION, rt::Text<1>)                   \
  F(F42_DATENIC_PAIDBYEMPLOYEE, rt::Text<10>)             \
  F(UNREGISTERED, uint8_t)

#define TQ_XMOVEMENTS_KEYS(K)

TQ_RECORD(XMOVEMENTS_RECORD, TQ_XMOVEMENTS_FIELDS, TQ_XMOVEMENTS_KEYS)

TQ_TABLE(XMOVEMENTS, XMOV, XMOVEMENTS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMOVEMENTS>)
