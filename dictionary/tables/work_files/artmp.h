/*
 * TQ_RECORD expands the field list and the key list below into ARTMP_RECORD, and TQ_TABLE binds
 * that record to an indexed store whose file name comes from FIL::ARTMP.
 */
#pragma once
// ARTMP: annual return work file: members with their holdings and transfers
// (member name, company, member, class, transaction date, shares, narrative,
// address and names).
#include "dictionary/table_frame.h"

#define TQ_ARTMP_FIELDS(TQ_F)          \
  TQ_F(MEMBER_NAME, rt::Text<210>)     \
  TQ_F(CONAME, rt::Text<160>)          \
  TQ_F(CONUMBER, rt::Text<50>)         \
  TQ_F(COMPANYID, int32_t)             \
  TQ_F(MEMBE_COMPANYRID, rt::Text<20>) \
  TQ_F(MEMBERID, rt::Text<20>)         \
  TQ_F(SHARE_DESCR, rt::Text<100>)     \
  TQ_F(SHARETYPEID, int32_t)           \
  TQ_F(TRANS_DATE, int32_t)            \
  TQ_F(NO_SHARES, rt::Dec<11,0>)       \
  TQ_F(NARRATIVE, rt::Text<50>)        \
  TQ_F(ADD1, rt::Text<50>)             \
  TQ_F(ADD2, rt::Text<50>)             \
  TQ_F(ADD3, rt::Text<50>)             \
  TQ_F(ADD4, rt::Text<50>)             \
  TQ_F(ADD5, rt::Text<50>)             \
  TQ_F(TITLE, rt::Text<50>)            \
  TQ_F(SURNAME, rt::Text<160>)         \
  TQ_F(FORENAMES, rt::Text<50>)

// NAMEKEY allows duplicates and ignores case. It orders rows by member name, then member number,
// class description and transaction date, so one member's rows for a class come out together in
// date order.
#define TQ_ARTMP_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_NAME MEMBERID SHARE_DESCR TRANS_DATE")

TQ_RECORD(ARTMP_RECORD, TQ_ARTMP_FIELDS, TQ_ARTMP_KEYS)

TQ_TABLE(ARTMP, ART, ARTMP_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARTMP>)
