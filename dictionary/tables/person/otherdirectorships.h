/*
 * Declares the other-directorships record as an X-macro field list and an X-macro key list, builds
 * OTHERDIRECTORSHIPS_RECORD from both, and binds that record to the indexed, encrypted
 * otherdir.tps table with prefix OTH.
 */
#pragma once
// OTHERDIRECTORSHIPS: other directorships of an officer (OTH:DIRECTORID) or of a
// person (OTH:PERSONID): company name and number, from and to dates, comments and
// spare user fields.
#include "dictionary/table_frame.h"

// FROM_DATE and TO_DATE are held as int32_t values rather than text, as are D_1 and D_2.
#define TQ_OTHERDIRECTORSHIPS_FIELDS(TQ_F) \
  TQ_F(DIRECTORID, int32_t)                \
  TQ_F(PERSONID, int32_t)                  \
  TQ_F(COMPANY_NAME, rt::Text<160>)        \
  TQ_F(COMPANY_NUMBER, rt::Text<20>)       \
  TQ_F(FROM_DATE, int32_t)                 \
  TQ_F(TO_DATE, int32_t)                   \
  TQ_F(COMMENTS, rt::Text<35>)             \
  TQ_F(S_1, rt::Text<50>)                  \
  TQ_F(S_2, rt::Text<50>)                  \
  TQ_F(D_1, int32_t)                       \
  TQ_F(D_2, int32_t)                       \
  TQ_F(N_1, int32_t)                       \
  TQ_F(N_2, int32_t)

// PERSONIDKEY orders a person's entries by company name and then FROM_DATE, and DIRECTORIDKEY
// orders an officer's entries by company name; COMPANYNAMEKEY alone lacks KEY_NOCASE.
#define TQ_OTHERDIRECTORSHIPS_KEYS(TQ_K)                                             \
  TQ_K(PERSONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID COMPANY_NAME FROM_DATE") \
  TQ_K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID COMPANY_NAME")       \
  TQ_K(COMPANYNAMEKEY, rt::KEY_DUP, "COMPANY_NAME DIRECTORID")

TQ_RECORD(OTHERDIRECTORSHIPS_RECORD, TQ_OTHERDIRECTORSHIPS_FIELDS, TQ_OTHERDIRECTORSHIPS_KEYS)

TQ_TABLE(OTHERDIRECTORSHIPS, OTH, OTHERDIRECTORSHIPS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "otherdir.tps", .password = rt::PasswordKind::Data, .encrypted = true)
