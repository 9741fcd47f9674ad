/*
 * Declares the member copy record and registers it as the indexed table MEMBERS_COPY, prefix
 * MEMCOPY, with its file name from FIL::MEMCOPY. Its fields cover the member's identity, address,
 * dates, general-purpose entries, payee and bank details, and notes. Six keys give access by id,
 * company, name and member company id.
 */
#pragma once
// MEMBERS_COPY: copy of member records kept while persons are merged or records
// converted.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

// MEMBERID is Text<10> while MEMBER_COMPANYID is Text<20>, and USER_3 is wider than USER_1 and
// USER_2 (160 against 50). WAIVER_PERCENT is a Dec<7,2>.
#define TQ_MEMBERS_COPY_FIELDS(F)   \
  F(COMPANYID, int32_t)             \
  F(MEMBERID, rt::Text<10>)         \
  F(MEMBER_COMPANYID, rt::Text<20>) \
  F(TITLE, rt::Text<10>)            \
  F(SURNAME, rt::Text<160>)         \
  F(FORENAMES, rt::Text<50>)        \
  F(ADD1, rt::Text<50>)             \
  F(ADD2, rt::Text<50>)             \
  F(ADD3, rt::Text<50>)             \
  F(ADD4, rt::Text<50>)             \
  F(ADD5, rt::Text<50>)             \
  F(DATE_ENTERED, int32_t)          \
  F(DATE_CEASED, int32_t)           \
  F(USER_1, rt::Text<50>)           \
  F(USER_2, rt::Text<50>)           \
  F(USER_3, rt::Text<160>)          \
  F(N_1, int32_t)                   \
  F(WAIVER_PERCENT, rt::Dec<7,2>)   \
  F(N_2, int32_t)                   \
  F(S_1, rt::Text<20>)              \
  F(S_2, rt::Text<200>)             \
  F(D_1, int32_t)                   \
  F(D_2, int32_t)                   \
  F(PAYEENAME, rt::Text<100>)       \
  F(BACSREF, rt::Text<20>)          \
  F(SORTCODE, rt::Text<20>)         \
  F(ACCOUNTNO, rt::Text<20>)        \
  F(PAYEECOMMENTS, rt::Text<50>)    \
  F(GROUPID, rt::Text<20>)          \
  F(NOTES, rt::Memo<4000>)

// Only MEMBERIDKEY is KEY_UNIQUE, and it covers the pair MEMBERID and COMPANYID, so one member id
// may recur under different companies. IDKEY covers MEMBERID alone, with duplicates. NAMEKEY and
// MEMBERCOMPANYIDKEY lack KEY_NOCASE.
#define TQ_MEMBERS_COPY_KEYS(K)                                         \
  K(MEMBERIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "MEMBERID COMPANYID") \
  K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SURNAME")    \
  K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES COMPANYID")                \
  K(IDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")                    \
  K(MEMBERCOMPANYIDKEY, rt::KEY_DUP, "MEMBER_COMPANYID")                \
  K(IDSURNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SURNAME FORENAMES")

TQ_RECORD(MEMBERS_COPY_RECORD, TQ_MEMBERS_COPY_FIELDS, TQ_MEMBERS_COPY_KEYS)

TQ_TABLE(MEMBERS_COPY, MEMCOPY, MEMBERS_COPY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::MEMCOPY>)
