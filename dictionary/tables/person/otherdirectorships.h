#pragma once
// OTHERDIRECTORSHIPS: other directorships of an officer (OTH:DIRECTORID) or of a
// person (OTH:PERSONID): company name and number, from and to dates, comments and
// spare user fields.
#include "dictionary/table_frame.h"

#define TQ_OTHERDIRECTORSHIPS_FIELDS(F) \
  F(DIRECTORID, int32_t)                \
  F(PERSONID, int32_t)                  \
  F(COMPANY_NAME, rt::Text<160>)        \
  F(COMPANY_NUMBER, rt::Text<20>)       \
  F(FROM_DATE, int32_t)                 \
  F(TO_DATE, int32_t)                   \
  F(COMMENTS, rt::Text<35>)             \
  F(S_1, rt::Text<50>)                  \
  F(S_2, rt::Text<50>)                  \
  F(D_1, int32_t)                       \
  F(D_2, int32_t)                       \
  F(N_1, int32_t)                       \
  F(N_2, int32_t)

#define TQ_OTHERDIRECTORSHIPS_KEYS(K)                                             \
  K(PERSONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID COMPANY_NAME FROM_DATE") \
  K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID COMPANY_NAME")       \
  K(COMPANYNAMEKEY, rt::KEY_DUP, "COMPANY_NAME DIRECTORID")

TQ_RECORD(OTHERDIRECTORSHIPS_RECORD, TQ_OTHERDIRECTORSHIPS_FIELDS, TQ_OTHERDIRECTORSHIPS_KEYS)

TQ_TABLE(OTHERDIRECTORSHIPS, OTH, OTHERDIRECTORSHIPS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "otherdir.tps", .password = rt::PasswordKind::Data, .encrypted = true)
