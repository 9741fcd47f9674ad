#pragma once
// EFODIR: other directorships of formation officers: officer, company name and
// number.
#include "dictionary/table_frame.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_EFODIR_FIELDS(F) \
  F(DIRECTORID, int32_t)    \
  F(NAME, rt::Text<160>)    \
  F(COMPANYNO, rt::Text<20>)

#define TQ_EFODIR_KEYS(K)             \
  K(IDKEY, rt::KEY_DUP, "DIRECTORID") \
  K(ID_NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID NAME")

TQ_RECORD(EFODIR_RECORD, TQ_EFODIR_FIELDS, TQ_EFODIR_KEYS)

TQ_TABLE_SAME_PREFIX(EFODIR, EFODIR_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "efodir.tps",
                     .password = rt::PasswordKind::Data, .encrypted = true)
