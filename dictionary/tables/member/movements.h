#pragma once
// MOVEMENTS: share movements, one record per movement of one member in one class:
// MOV:MOVEMENTID; MOV:MATCHINGMOVEMENTID links the two halves of a transfer;
// MOV:MEMBE_COMPANYRID the member and MOV:OTHER_MEMBERID the other party; MOV:TYPE
// the kind of movement as text; MOV:ALLOT_TRANSFER_NUMBER the allotment or
// transfer number; MOV:NOSHARES the number of shares, MOV:DISTINCTIVE_NUMBERS_FROM
// and MOV:DISTINCTIVE_NUMBERS_TO their distinctive numbers; nominal value, amount
// payable per share and in total, date paid and payment reference, amount
// credited; the Form 42 details of employee share acquisitions (MOV:FORM42APPLIES
// to MOV:FORM42CONVERSIONFLAG); MOV:UNREGISTERED marks a transfer not yet
// registered; alias ALIAS_MOVEMENTS (A_MOV) over the same file.
#include "dictionary/table_frame.h"

#define TQ_MOVEMENTS_FIELDS(F)                                                                       \
  F(MOVEMENTID, int32_t)                                                                             \
  F(MATCHINGMOVEMENTID, int32_t)                                                                     \
  F(MEMBE_COMPANYRID, rt::Text<20>)                                                                  \
  F(OTHER_MEMBERID, rt::Text<10>)                                                                    \
  F(COMPANYID, int32_t)                                                                              \
  F(SHARETYPEID, int32_t)                                                                            \
  F(DATE, int32_t)                                                                                   \
  F(TYPE, rt::Text<20>)                                                                              \
  F(SUBSCRIBER, int16_t)                                   /* 1 = shares taken by a subscriber on formation */ \
  F(ALLOT_TRANSFER_NUMBER, rt::Text<20>)                                                             \
  F(NOSHARES, rt::Dec<13,0>)                               /* number of shares, signed: positive adds shares to the member, negative removes them */ \
  F(DISTINCTIVE_NUMBERS_FROM, rt::Dec<13,0>)               /* shown as "From:" */                    \
  F(DISTINCTIVE_NUMBERS_TO, rt::Dec<13,0>)                                                           \
  F(NOMINAL_VALUE, rt::Dec<15,2>)                                                                    \
  F(PAYABLE_PER_SHARE, rt::Dec<17,7>)                                                                \
  F(PAYABLE_TOTAL, rt::Dec<19,2>)                          /* amount payable for the whole movement */ \
  F(DATE_PAID, int32_t)                                                                              \
  F(PAID_REF, rt::Text<100>)                               /* shown as "Payment Reference:" */       \
  F(AMOUNT_CREDITED, rt::Dec<15,2>)                        /* shown as "Total paid/credited:" */     \
  F(COMMENTS, rt::Text<150>)                                                                         \
  F(D_1, int32_t)                                                                                    \
  F(D_2, int32_t)                                                                                    \
  F(S_1, rt::Text<50>)                                                                               \
  F(S_2, rt::Text<50>)                                                                               \
  F(N_1, int32_t)                                                                                    \
  F(N_2, int32_t)                                                                                    \
  F(FORM42APPLIES, uint8_t)                                                                          \
  F(FORM42SCHEDULE, rt::Text<2>)                                                                     \
  F(F42_TOTALMARKETVALUEWHENACQUIRED, rt::Dec<13,2>)                                                 \
  F(F42_NATUREOFREDUCTION, rt::Text<1>)                    /* shown as "(2.09) Nature of Artificial Reduction:" */ \
  F(F42_PAYE_OPERATED, rt::Text<3>)                        /* shown as "(2.12) If tax arises, has PAYE/NIC been operated?" */ \
  F(F42_TOTALMARKETVALUEIGNORINGREDUCTION, rt::Dec<13,2>)                                            \
  F(F42_RESTRICTIONELECTIONS, rt::Text<1>)                 /* shown as "(2.10) Elections:" */        \
  F(F42_ACTUALMARKETVALUE, rt::Dec<13,2>)                                                            \
  F(F42_ERSNIC_PAID_AGREEMENT, rt::Dec<13,2>)              /* shown as "(2.14) Amount of Employer's NIC paid by Employee (Agreement):" */ \
  F(F42_ERSNIC_PAID_ELECTION, rt::Dec<13,2>)               /* shown as "(2.13) Amount of Employer's NIC paid by Employee (Election):" */ \
  F(F42_DATENIC_PAID, int32_t)                             /* shown as "(2.16) Date NICs Paid over to HMRC:" */ \
  F(F42_DATENIC_PAIDBYEMPLOYEE, int32_t)                   /* shown as "(2.15) Date NICs Paid by Employee]:" */ \
  F(FORM42CONVERSIONFLAG, rt::Text<1>)                                                               \
  F(UNREGISTERED, uint8_t)                                 /* 1 = not entered in the register */

#define TQ_MOVEMENTS_KEYS(K)                                                                         \
  K(BYMOVEMENTID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "MOVEMENTID")                                    \
  K(MEMBERCOMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBE_COMPANYRID")                            \
  K(COMPANYTRANSFERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID ALLOT_TRANSFER_NUMBER NOSHARES")    \
  K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE MEMBE_COMPANYRID SHARETYPEID")                      \
  K(SHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID MEMBE_COMPANYRID DATE")                 \
  K(MEMBERID_SHARE_IDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBE_COMPANYRID SHARETYPEID DATE ALLOT_TRANSFER_NUMBER COMPANYID") \
  K(COMPANYSHARETYPEDATE, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SHARETYPEID TYPE DATE")           \
  K(COIDDATETFFOLIOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DATE ALLOT_TRANSFER_NUMBER MEMBE_COMPANYRID") \
  K(COMPANYMEMBERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SHARETYPEID MEMBE_COMPANYRID")        \
  K(BYCOMPANYUNREGISTERED, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID UNREGISTERED")

TQ_RECORD(MOVEMENTS_RECORD, TQ_MOVEMENTS_FIELDS, TQ_MOVEMENTS_KEYS)

TQ_TABLE(MOVEMENTS, MOV, MOVEMENTS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "movement.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_MOVEMENTS, A_MOV, MOVEMENTS, MOVEMENTS_RECORD)
