/*
 * Defines the annual return member holdings record and registers it as the indexed table ARTMP,
 * prefix ART, with its file name from FIL::ARTMP.
 */
#pragma once
// ARTMP: annual return work file: members with their holdings and transfers
// (member name, company, member, class, transaction date, shares, narrative,
// address and names).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

// TRANS_DATE is an int32_t and NO_SHARES a Dec<11,0>; MEMBE_COMPANYRID and MEMBERID are both
// Text<20>.
#define TQ_ARTMP_FIELDS(F)          \
  F(MEMBER_NAME, rt::Text<210>)     \
  F(CONAME, rt::Text<160>)          \
  F(CONUMBER, rt::Text<50>)         \
  F(COMPANYID, int32_t)             \
  F(MEMBE_COMPANYRID, rt::Text<20>) \
  F(MEMBERID, rt::Text<20>)         \
  F(SHARE_DESCR, rt::Text<100>)     \
  F(SHARETYPEID, int32_t)           \
  F(TRANS_DATE, int32_t)            \
  F(NO_SHARES, rt::Dec<11,0>)       \
  F(NARRATIVE, rt::Text<50>)        \
  F(ADD1, rt::Text<50>)             \
  F(ADD2, rt::Text<50>)             \
  F(ADD3, rt::Text<50>)             \
  F(ADD4, rt::Text<50>)             \
  F(ADD5, rt::Text<50>)             \
  F(TITLE, rt::Text<50>)            \
  F(SURNAME, rt::Text<160>)         \
  F(FORENAMES, rt::Text<50>)

// The key orders rows by member name, then member id, share description and transaction date. A
// member's rows for one class therefore run in date order. It is flagged KEY_DUP and KEY_NOCASE.
#define TQ_ARTMP_KEYS(K) \
  K(NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_NAME MEMBERID SHARE_DESCR TRANS_DATE")

TQ_RECORD(ARTMP_RECORD, TQ_ARTMP_FIELDS, TQ_ARTMP_KEYS)

TQ_TABLE(ARTMP, ART, ARTMP_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARTMP>)
