/*
 * Defines the annual return directors record and registers it as the indexed table ARDIRECTORS,
 * prefix ARD, with its file name taken through nameIn from FIL::ARDIR. TQ_ARDIRECTORS_FIELDS lists
 * the fields and TQ_ARDIRECTORS_KEYS the single key. TQ_RECORD joins both into ARDIRECTORS_RECORD,
 * and TQ_TABLE and the registry entry both use that name.
 */
#pragma once
// ARDIRECTORS: annual return work file: the directors, with the fields of an
// appointment and two lines of other directorships.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

// The date entries (DATE_BIRTH, DATE_APPOINTED, DATE_LEFT and their filed dates) are int32_t, not
// text. NOTES is the only Memo field, up to 4000. The two OTHERDIRECTORSHIP lines are Text<100>
// each.
#define TQ_ARDIRECTORS_FIELDS(F)       \
  F(COMPANYID, int32_t)                \
  F(DIRECTORID, int32_t)               \
  F(DIRECTORFLAG, rt::Text<30>)        \
  F(MEMBERID, rt::Text<20>)            \
  F(SURNAME, rt::Text<160>)            \
  F(FORENAMES, rt::Text<50>)           \
  F(TITLE, rt::Text<50>)               \
  F(HONOURS, rt::Text<20>)             \
  F(PREVIOUS_NAME, rt::Text<160>)      \
  F(PREVIOUS_FORENAME, rt::Text<50>)   \
  F(BUSINESS_OCCUPATION, rt::Text<50>) \
  F(NATIONAILTY, rt::Text<50>)         \
  F(DATE_BIRTH, int32_t)               \
  F(ADD1, rt::Text<50>)                \
  F(ADD2, rt::Text<50>)                \
  F(ADD3, rt::Text<50>)                \
  F(ADD4, rt::Text<50>)                \
  F(ADD5, rt::Text<50>)                \
  F(ADD_COUNTRY, rt::Text<50>)         \
  F(DATE_APPOINTED, int32_t)           \
  F(DATE_APP_FILED, int32_t)           \
  F(DATE_LEFT, int32_t)                \
  F(DATE_LEFT_FILED, int32_t)          \
  F(REASON_LEFT, rt::Text<80>)         \
  F(D_1, int32_t)                      \
  F(D_2, int32_t)                      \
  F(S_1, rt::Text<50>)                 \
  F(S_2, rt::Text<50>)                 \
  F(N_1, int32_t)                      \
  F(N_2, int32_t)                      \
  F(USER_1, rt::Text<50>)              \
  F(USER_2, rt::Text<50>)              \
  F(USER_3, rt::Text<50>)              \
  F(OTHERDIRECTORSHIP1, rt::Text<100>) \
  F(OTHERDIRECTORSHIP2, rt::Text<100>) \
  F(NOTES, rt::Memo<4000>)

// One key over SURNAME then FORENAMES; it is flagged KEY_DUP but, unlike the keys of AROTHERDSHP
// and ARTMP, not KEY_NOCASE.
#define TQ_ARDIRECTORS_KEYS(K) \
  K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")

TQ_RECORD(ARDIRECTORS_RECORD, TQ_ARDIRECTORS_FIELDS, TQ_ARDIRECTORS_KEYS)

TQ_TABLE(ARDIRECTORS, ARD, ARDIRECTORS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARDIR>)
