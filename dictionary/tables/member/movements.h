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

#define TQ_MOVEMENTS_FIELDS(TQ_F)                                                                    \
  TQ_F(MOVEMENTID, int32_t)                                                                          \
  TQ_F(MATCHINGMOVEMENTID, int32_t)                                                                  \
  TQ_F(MEMBE_COMPANYRID, rt::Text<20>)                                                               \
  TQ_F(OTHER_MEMBERID, rt::Text<10>)                                                                 \
  TQ_F(COMPANYID, int32_t)                                                                           \
  TQ_F(SHARETYPEID, int32_t)                                                                         \
  TQ_F(DATE, int32_t)                                                                                \
  TQ_F(TYPE, rt::Text<20>)                                                                           \
  TQ_F(SUBSCRIBER, int16_t)                                   /* 1 = shares taken by a subscriber on formation */ \
  TQ_F(ALLOT_TRANSFER_NUMBER, rt::Text<20>)                                                          \
  TQ_F(NOSHARES, rt::Dec<13,0>)                               /* number of shares, signed: positive adds shares to the member, negative removes them */ \
  TQ_F(DISTINCTIVE_NUMBERS_FROM, rt::Dec<13,0>)               /* shown as "From:" */                 \
  TQ_F(DISTINCTIVE_NUMBERS_TO, rt::Dec<13,0>)                                                        \
  TQ_F(NOMINAL_VALUE, rt::Dec<15,2>)                                                                 \
  TQ_F(PAYABLE_PER_SHARE, rt::Dec<17,7>)                                                             \
  TQ_F(PAYABLE_TOTAL, rt::Dec<19,2>)                          /* amount payable for the whole movement */ \
  TQ_F(DATE_PAID, int32_t)                                                                           \
  TQ_F(PAID_REF, rt::Text<100>)                               /* shown as "Payment Reference:" */    \
  TQ_F(AMOUNT_CREDITED, rt::Dec<15,2>)                        /* shown as "Total paid/credited:" */  \
  TQ_F(COMMENTS, rt::Text<150>)                                                                      \
  TQ_F(D_1, int32_t)                                                                                 \
  TQ_F(D_2, int32_t)                                                                                 \
  TQ_F(S_1, rt::Text<50>)                                                                            \
  TQ_F(S_2, rt::Text<50>)                                                                            \
  TQ_F(N_1, int32_t)                                                                                 \
  TQ_F(N_2, int32_t)                                                                                 \
  TQ_F(FORM42APPLIES, uint8_t)                                                                       \
  TQ_F(FORM42SCHEDULE, rt::Text<2>)                                                                  \
  TQ_F(F42_TOTALMARKETVALUEWHENACQUIRED, rt::Dec<13,2>)                                              \
  TQ_F(F42_NATUREOFREDUCTION, rt::Text<1>)                    /* shown as "(2.09) Nature of Artificial Reduction:" */ \
  TQ_F(F42_PAYE_OPERATED, rt::Text<3>)                        /* shown as "(2.12) If tax arises, has PAYE/NIC been operated?" */ \
  TQ_F(F42_TOTALMARKETVALUEIGNORINGREDUCTION, rt::Dec<13,2>)                                         \
  TQ_F(F42_RESTRICTIONELECTIONS, rt::Text<1>)                 /* shown as "(2.10) Elections:" */     \
  TQ_F(F42_ACTUALMARKETVALUE, rt::Dec<13,2>)                                                         \
  TQ_F(F42_ERSNIC_PAID_AGREEMENT, rt::Dec<13,2>)              /* shown as "(2.14) Amount of Employer's NIC paid by Employee (Agreement):" */ \
  TQ_F(F42_ERSNIC_PAID_ELECTION, rt::Dec<13,2>)               /* shown as "(2.13) Amount of Employer's NIC paid by Employee (Election):" */ \
  TQ_F(F42_DATENIC_PAID, int32_t)                             /* shown as "(2.16) Date NICs Paid over to HMRC:" */ \
  TQ_F(F42_DATENIC_PAIDBYEMPLOYEE, int32_t)                   /* shown as "(2.15) Date NICs Paid by Employee]:" */ \
  TQ_F(FORM42CONVERSIONFLAG, rt::Text<1>)                                                            \
  TQ_F(UNREGISTERED, uint8_t)                                 /* 1 = not entered in the register */

#define TQ_MOVEMENTS_KEYS(TQ_K)                                                                      \
  TQ_K(BYMOVEMENTID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "MOVEMENTID")                                 \
  TQ_K(MEMBERCOMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBE_COMPANYRID")                         \
  TQ_K(COMPANYTRANSFERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID ALLOT_TRANSFER_NUMBER NOSHARES") \
  TQ_K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE MEMBE_COMPANYRID SHARETYPEID")                   \
  TQ_K(SHARETYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID MEMBE_COMPANYRID DATE")              \
  TQ_K(MEMBERID_SHARE_IDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBE_COMPANYRID SHARETYPEID DATE ALLOT_TRANSFER_NUMBER COMPANYID") \
  TQ_K(COMPANYSHARETYPEDATE, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SHARETYPEID TYPE DATE")        \
  TQ_K(COIDDATETFFOLIOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DATE ALLOT_TRANSFER_NUMBER MEMBE_COMPANYRID") \
  TQ_K(COMPANYMEMBERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SHARETYPEID MEMBE_COMPANYRID")     \
  TQ_K(BYCOMPANYUNREGISTERED, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID UNREGISTERED")

TQ_RECORD(MOVEMENTS_RECORD, TQ_MOVEMENTS_FIELDS, TQ_MOVEMENTS_KEYS)

TQ_TABLE(MOVEMENTS, MOV, MOVEMENTS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "movement.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_MOVEMENTS, A_MOV, MOVEMENTS, MOVEMENTS_RECORD)
