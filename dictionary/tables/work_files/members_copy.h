/*
 * TQ_RECORD expands the two lists into MEMBERS_COPY_RECORD, and TQ_TABLE keeps it in an indexed
 * file named from FIL::MEMCOPY. A row holds a member's names and address, entry and ceasing dates,
 * payee bank details, a group and a notes memo. Six keys find it by number, company, name or
 * member company.
 */
#pragma once
// MEMBERS_COPY: copy of member records kept while persons are merged or records
// converted.
#include "dictionary/table_frame.h"

// MEMBERID takes ten characters and MEMBER_COMPANYID twenty. Dates are int32_t numbers, and
// WAIVER_PERCENT keeps two decimals.
#define TQ_MEMBERS_COPY_FIELDS(TQ_F)   \
  TQ_F(COMPANYID, int32_t)             \
  TQ_F(MEMBERID, rt::Text<10>)         \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>) \
  TQ_F(TITLE, rt::Text<10>)            \
  TQ_F(SURNAME, rt::Text<160>)         \
  TQ_F(FORENAMES, rt::Text<50>)        \
  TQ_F(ADD1, rt::Text<50>)             \
  TQ_F(ADD2, rt::Text<50>)             \
  TQ_F(ADD3, rt::Text<50>)             \
  TQ_F(ADD4, rt::Text<50>)             \
  TQ_F(ADD5, rt::Text<50>)             \
  TQ_F(DATE_ENTERED, int32_t)          \
  TQ_F(DATE_CEASED, int32_t)           \
  TQ_F(USER_1, rt::Text<50>)           \
  TQ_F(USER_2, rt::Text<50>)           \
  TQ_F(USER_3, rt::Text<160>)          \
  TQ_F(N_1, int32_t)                   \
  TQ_F(WAIVER_PERCENT, rt::Dec<7,2>)   \
  TQ_F(N_2, int32_t)                   \
  TQ_F(S_1, rt::Text<20>)              \
  TQ_F(S_2, rt::Text<200>)             \
  TQ_F(D_1, int32_t)                   \
  TQ_F(D_2, int32_t)                   \
  TQ_F(PAYEENAME, rt::Text<100>)       \
  TQ_F(BACSREF, rt::Text<20>)          \
  TQ_F(SORTCODE, rt::Text<20>)         \
  TQ_F(ACCOUNTNO, rt::Text<20>)        \
  TQ_F(PAYEECOMMENTS, rt::Text<50>)    \
  TQ_F(GROUPID, rt::Text<20>)          \
  TQ_F(NOTES, rt::Memo<4000>)

// MEMBERIDKEY is unique on member number together with company, so a number may recur across
// companies but only once within one. IDKEY finds a number's row in every company. NAMEKEY and
// MEMBERCOMPANYIDKEY lack KEY_NOCASE and so compare with case.
#define TQ_MEMBERS_COPY_KEYS(TQ_K)                                         \
  TQ_K(MEMBERIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "MEMBERID COMPANYID") \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SURNAME")    \
  TQ_K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES COMPANYID")                \
  TQ_K(IDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")                    \
  TQ_K(MEMBERCOMPANYIDKEY, rt::KEY_DUP, "MEMBER_COMPANYID")                \
  TQ_K(IDSURNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SURNAME FORENAMES")

TQ_RECORD(MEMBERS_COPY_RECORD, TQ_MEMBERS_COPY_FIELDS, TQ_MEMBERS_COPY_KEYS)

TQ_TABLE(MEMBERS_COPY, MEMCOPY, MEMBERS_COPY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::MEMCOPY>)
