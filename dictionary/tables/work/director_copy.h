/*
 * Declares the officer copy record and registers it as the indexed table DIRECTOR_COPY, prefix
 * DIRCOPY, with its file name from FIL::DIRCOPY. Its fields follow the appointment layout used by
 * ARSEC and ARDIRECTORS and add a few extra entries. Four keys give access by company, director
 * id, name and member id.
 */
#pragma once
// DIRECTOR_COPY: copy of officer records kept while persons are merged or records
// converted.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

// Names and order match ARSEC up to USER_3, except that HONOURS is widened to Text<50>. After that
// come CORPORATE_INDICATOR, PAD_1 to PAD_10 (Text<3> each), and the company person's surname and
// forenames, before NOTES. Compared with ARDIRECTORS, BUSINESS_OCCUPATION and NATIONAILTY are
// narrower here, Text<35> and Text<20> against Text<50> each. A text copied across between these
// tables must therefore fit the smaller size.
#define TQ_DIRECTOR_COPY_FIELDS(F)          \
  F(COMPANYID, int32_t)                     \
  F(DIRECTORID, int32_t)                    \
  F(DIRECTORFLAG, rt::Text<30>)             \
  F(MEMBERID, rt::Text<20>)                 \
  F(SURNAME, rt::Text<160>)                 \
  F(FORENAMES, rt::Text<50>)                \
  F(TITLE, rt::Text<50>)                    \
  F(HONOURS, rt::Text<50>)                  \
  F(PREVIOUS_NAME, rt::Text<160>)           \
  F(PREVIOUS_FORENAME, rt::Text<50>)        \
  F(BUSINESS_OCCUPATION, rt::Text<35>)      \
  F(NATIONAILTY, rt::Text<20>)              \
  F(DATE_BIRTH, int32_t)                    \
  F(ADD1, rt::Text<50>)                     \
  F(ADD2, rt::Text<50>)                     \
  F(ADD3, rt::Text<50>)                     \
  F(ADD4, rt::Text<50>)                     \
  F(ADD5, rt::Text<50>)                     \
  F(ADD_COUNTRY, rt::Text<50>)              \
  F(DATE_APPOINTED, int32_t)                \
  F(DATE_APP_FILED, int32_t)                \
  F(DATE_LEFT, int32_t)                     \
  F(DATE_LEFT_FILED, int32_t)               \
  F(REASON_LEFT, rt::Text<80>)              \
  F(D_1, int32_t)                           \
  F(D_2, int32_t)                           \
  F(S_1, rt::Text<50>)                      \
  F(S_2, rt::Text<50>)                      \
  F(N_1, int32_t)                           \
  F(N_2, int32_t)                           \
  F(USER_1, rt::Text<50>)                   \
  F(USER_2, rt::Text<50>)                   \
  F(USER_3, rt::Text<50>)                   \
  F(CORPORATE_INDICATOR, int16_t)           \
  F(PAD_1, rt::Text<3>)                     \
  F(PAD_2, rt::Text<3>)                     \
  F(PAD_3, rt::Text<3>)                     \
  F(PAD_4, rt::Text<3>)                     \
  F(PAD_5, rt::Text<3>)                     \
  F(PAD_6, rt::Text<3>)                     \
  F(PAD_7, rt::Text<3>)                     \
  F(PAD_8, rt::Text<3>)                     \
  F(PAD_9, rt::Text<3>)                     \
  F(PAD_10, rt::Text<3>)                    \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)  \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>) \
  F(NOTES, rt::Memo<4000>)

// Only DIRECTORIDKEY is KEY_UNIQUE, and it covers DIRECTORID alone. The other three keys are
// KEY_DUP. COMPANYIDKEY orders by company, then surname. NAMEKEY is the one key here without
// KEY_NOCASE.
#define TQ_DIRECTOR_COPY_KEYS(K)                                     \
  K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID SURNAME") \
  K(DIRECTORIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIRECTORID")    \
  K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")                       \
  K(MEMBERIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")

TQ_RECORD(DIRECTOR_COPY_RECORD, TQ_DIRECTOR_COPY_FIELDS, TQ_DIRECTOR_COPY_KEYS)

TQ_TABLE(DIRECTOR_COPY, DIRCOPY, DIRECTOR_COPY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::DIRCOPY>)
