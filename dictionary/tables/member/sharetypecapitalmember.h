/*
 * Declares the STCM memory table: the columns and keys of SHARETYPECAPITAL with MEMBER_COMPANYID
 * put in front, combined by TQ_RECORD and bound by TQ_TABLE under the name STCM.
 */
#pragma once
// SHARETYPECAPITALMEMBER: in-memory statement of capital per member, currency and
// class, with the same columns as SHARETYPECAPITAL.
#include "dictionary/table_frame.h"

// Apart from the leading MEMBER_COMPANYID, the names and types match SHARETYPECAPITAL column for
// column, so a change there needs the same change here.
#define TQ_SHARETYPECAPITALMEMBER_FIELDS(TQ_F) \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)         \
  TQ_F(CURRENCY, rt::Text<50>)                 \
  TQ_F(SHARETYPEDESCRIPTION, rt::Text<50>)     \
  TQ_F(SHARETYPEID, int32_t)                   \
  TQ_F(PAYABLE_PER_SHARE, rt::Dec<17,6>)       \
  TQ_F(PAID_PER_SHARE, rt::Dec<17,7>)          \
  TQ_F(UNPAID_PER_SHARE, rt::Dec<17,7>)        \
  TQ_F(NOSHARES, rt::Dec<13,0>)                \
  TQ_F(AGGREGATE_NOMINAL_VALUE, rt::Dec<15,2>) \
  TQ_F(RIGHTS, rt::Text<3500>)                 \
  TQ_F(MOVEMENTSINPERIOD, uint8_t)

// Each key is the matching SHARETYPECAPITAL key with MEMBER_COMPANYID put first.
#define TQ_SHARETYPECAPITALMEMBER_KEYS(TQ_K)                                                         \
  TQ_K(BYMEMBERCURRENCYSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID CURRENCY SHARETYPEDESCRIPTION PAID_PER_SHARE UNPAID_PER_SHARE") \
  TQ_K(BYMEMBERSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID SHARETYPEID")

TQ_RECORD(SHARETYPECAPITALMEMBER_RECORD, TQ_SHARETYPECAPITALMEMBER_FIELDS, TQ_SHARETYPECAPITALMEMBER_KEYS)

TQ_TABLE(SHARETYPECAPITALMEMBER, STCM, SHARETYPECAPITALMEMBER_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "STCM")
