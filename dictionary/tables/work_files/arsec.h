/*
 * Defines the annual return secretaries record and registers it through TQ_TABLE_SAME_PREFIX,
 * which, unlike TQ_TABLE, is given no separate prefix argument. The file name comes from
 * FIL::ARSEC.
 */
#pragma once
// ARSEC: annual return work file: the secretaries, with the fields of an
// appointment.
#include "dictionary/table_frame.h"

// Names and order match ARDIRECTORS up to USER_3 and then NOTES, without its two
// other-directorship lines. BUSINESS_OCCUPATION and NATIONAILTY are narrower here, Text<35> and
// Text<20> against Text<50> each, so longer values from there will not fit.
#define TQ_ARSEC_FIELDS(TQ_F)             \
  TQ_F(COMPANYID, int32_t)                \
  TQ_F(DIRECTORID, int32_t)               \
  TQ_F(DIRECTORFLAG, rt::Text<30>)        \
  TQ_F(MEMBERID, rt::Text<20>)            \
  TQ_F(SURNAME, rt::Text<160>)            \
  TQ_F(FORENAMES, rt::Text<50>)           \
  TQ_F(TITLE, rt::Text<50>)               \
  TQ_F(HONOURS, rt::Text<20>)             \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)      \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)   \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<35>) \
  TQ_F(NATIONAILTY, rt::Text<20>)         \
  TQ_F(DATE_BIRTH, int32_t)               \
  TQ_F(ADD1, rt::Text<50>)                \
  TQ_F(ADD2, rt::Text<50>)                \
  TQ_F(ADD3, rt::Text<50>)                \
  TQ_F(ADD4, rt::Text<50>)                \
  TQ_F(ADD5, rt::Text<50>)                \
  TQ_F(ADD_COUNTRY, rt::Text<50>)         \
  TQ_F(DATE_APPOINTED, int32_t)           \
  TQ_F(DATE_APP_FILED, int32_t)           \
  TQ_F(DATE_LEFT, int32_t)                \
  TQ_F(DATE_LEFT_FILED, int32_t)          \
  TQ_F(REASON_LEFT, rt::Text<80>)         \
  TQ_F(D_1, int32_t)                      \
  TQ_F(D_2, int32_t)                      \
  TQ_F(S_1, rt::Text<50>)                 \
  TQ_F(S_2, rt::Text<50>)                 \
  TQ_F(N_1, int32_t)                      \
  TQ_F(N_2, int32_t)                      \
  TQ_F(USER_1, rt::Text<50>)              \
  TQ_F(USER_2, rt::Text<50>)              \
  TQ_F(USER_3, rt::Text<50>)              \
  TQ_F(NOTES, rt::Memo<4000>)

// The same key as ARDIRECTORS: surname then forenames, KEY_DUP, without KEY_NOCASE.
#define TQ_ARSEC_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")

TQ_RECORD(ARSEC_RECORD, TQ_ARSEC_FIELDS, TQ_ARSEC_KEYS)

TQ_TABLE_SAME_PREFIX(ARSEC, ARSEC_RECORD, .kind = rt::StorageKind::Indexed,
                     .fileNameOf = &tq::tables::nameIn<FIL::ARSEC>)
