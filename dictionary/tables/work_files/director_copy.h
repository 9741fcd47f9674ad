/*
 * TQ_RECORD expands the field and key lists below into DIRECTOR_COPY_RECORD, and TQ_TABLE keeps
 * that record in an indexed file whose name comes from FIL::DIRCOPY. A row carries a whole
 * officer: names, honours and former names, address, the dates of appointment and leaving with
 * their filing dates, spare user fields and a notes memo.
 */
#pragma once
// DIRECTOR_COPY: copy of officer records kept while persons are merged or records
// converted.
#include "dictionary/table_frame.h"

// All dates are int32_t numbers. PAD_1 to PAD_10 are ten three-character texts, and NOTES is a
// memo of up to 4000 characters.
#define TQ_DIRECTOR_COPY_FIELDS(TQ_F)          \
  TQ_F(COMPANYID, int32_t)                     \
  TQ_F(DIRECTORID, int32_t)                    \
  TQ_F(DIRECTORFLAG, rt::Text<30>)             \
  TQ_F(MEMBERID, rt::Text<20>)                 \
  TQ_F(SURNAME, rt::Text<160>)                 \
  TQ_F(FORENAMES, rt::Text<50>)                \
  TQ_F(TITLE, rt::Text<50>)                    \
  TQ_F(HONOURS, rt::Text<50>)                  \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)           \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)        \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<35>)      \
  TQ_F(NATIONAILTY, rt::Text<20>)              \
  TQ_F(DATE_BIRTH, int32_t)                    \
  TQ_F(ADD1, rt::Text<50>)                     \
  TQ_F(ADD2, rt::Text<50>)                     \
  TQ_F(ADD3, rt::Text<50>)                     \
  TQ_F(ADD4, rt::Text<50>)                     \
  TQ_F(ADD5, rt::Text<50>)                     \
  TQ_F(ADD_COUNTRY, rt::Text<50>)              \
  TQ_F(DATE_APPOINTED, int32_t)                \
  TQ_F(DATE_APP_FILED, int32_t)                \
  TQ_F(DATE_LEFT, int32_t)                     \
  TQ_F(DATE_LEFT_FILED, int32_t)               \
  TQ_F(REASON_LEFT, rt::Text<80>)              \
  TQ_F(D_1, int32_t)                           \
  TQ_F(D_2, int32_t)                           \
  TQ_F(S_1, rt::Text<50>)                      \
  TQ_F(S_2, rt::Text<50>)                      \
  TQ_F(N_1, int32_t)                           \
  TQ_F(N_2, int32_t)                           \
  TQ_F(USER_1, rt::Text<50>)                   \
  TQ_F(USER_2, rt::Text<50>)                   \
  TQ_F(USER_3, rt::Text<50>)                   \
  TQ_F(CORPORATE_INDICATOR, int16_t)           \
  TQ_F(PAD_1, rt::Text<3>)                     \
  TQ_F(PAD_2, rt::Text<3>)                     \
  TQ_F(PAD_3, rt::Text<3>)                     \
  TQ_F(PAD_4, rt::Text<3>)                     \
  TQ_F(PAD_5, rt::Text<3>)                     \
  TQ_F(PAD_6, rt::Text<3>)                     \
  TQ_F(PAD_7, rt::Text<3>)                     \
  TQ_F(PAD_8, rt::Text<3>)                     \
  TQ_F(PAD_9, rt::Text<3>)                     \
  TQ_F(PAD_10, rt::Text<3>)                    \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)  \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<50>) \
  TQ_F(NOTES, rt::Memo<4000>)

// DIRECTORIDKEY is the only unique key, so each director number may appear once. COMPANYIDKEY
// lists a company's officers by surname, and MEMBERIDKEY lets several officers share one member
// number. NAMEKEY has no KEY_NOCASE, so unlike the other keys its surname and forename order
// depends on case.
#define TQ_DIRECTOR_COPY_KEYS(TQ_K)                                     \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SURNAME") \
  TQ_K(DIRECTORIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIRECTORID")    \
  TQ_K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")                       \
  TQ_K(MEMBERIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")

TQ_RECORD(DIRECTOR_COPY_RECORD, TQ_DIRECTOR_COPY_FIELDS, TQ_DIRECTOR_COPY_KEYS)

TQ_TABLE(DIRECTOR_COPY, DIRCOPY, DIRECTOR_COPY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::DIRCOPY>)
