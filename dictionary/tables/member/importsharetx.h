#pragma once
// IMPORTSHARETX: in-memory table of share transactions read from a CSV file before
// they are imported: member, person, names, transaction date, shares and
// distinctive numbers, payment, amounts, comments, Form 42 flag and a problem
// flag.
#include "dictionary/table_frame.h"

#define TQ_IMPORTSHARETX_FIELDS(TQ_F)           \
  TQ_F(MEMBERID, rt::Text<10>)                  \
  TQ_F(PERSONID, int32_t)                       \
  TQ_F(FILEDAS, rt::Text<250>)                  \
  TQ_F(MEMBERNAME, rt::Text<250>)               \
  TQ_F(TRANSACTIONDATE, int32_t)                \
  TQ_F(NOSHARES, rt::Dec<13,0>)                 \
  TQ_F(DISTINCTIVE_NUMBERS_FROM, rt::Dec<13,0>) \
  TQ_F(DISTINCTIVE_NUMBERS_TO, rt::Dec<13,0>)   \
  TQ_F(DATE_PAID, int32_t)                      \
  TQ_F(PAID_REF, rt::Text<100>)                 \
  TQ_F(PAYABLE_PER_SHARE, rt::Dec<17,7>)        \
  TQ_F(PAYABLE_TOTAL, rt::Dec<19,2>)            \
  TQ_F(AMOUNT_CREDITED, rt::Dec<15,2>)          \
  TQ_F(COMMENTS, rt::Text<150>)                 \
  TQ_F(FORM42APPLIES, uint8_t)                  \
  TQ_F(PROBLEM, uint8_t)

#define TQ_IMPORTSHARETX_KEYS(TQ_K)                                                \
  TQ_K(BYMEMBERIDTXDATE, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID TRANSACTIONDATE") \
  TQ_K(BYFILEDASTXDATE, rt::KEY_DUP | rt::KEY_NOCASE, "FILEDAS TRANSACTIONDATE")   \
  TQ_K(BYTXDATEMEMBERID, rt::KEY_DUP | rt::KEY_NOCASE, "TRANSACTIONDATE MEMBERID")

TQ_RECORD(IMPORTSHARETX_RECORD, TQ_IMPORTSHARETX_FIELDS, TQ_IMPORTSHARETX_KEYS)

TQ_TABLE(IMPORTSHARETX, IMPSH, IMPORTSHARETX_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "ImportShareTx.tps")
