/*
 * Declares the indexed, encrypted store efodir.tps of other directorships. Several rows may share
 * one DIRECTORID, and ID_NAMEKEY orders a DIRECTORID's rows by NAME, ignoring case.
 * TQ_TABLE_SAME_PREFIX takes no separate prefix argument.
 */
#pragma once
// EFODIR: other directorships of formation officers: officer, company name and
// number.
#include "dictionary/table_frame.h"

#define TQ_EFODIR_FIELDS(TQ_F) \
  TQ_F(DIRECTORID, int32_t)    \
  TQ_F(NAME, rt::Text<160>)    \
  TQ_F(COMPANYNO, rt::Text<20>)

#define TQ_EFODIR_KEYS(TQ_K)             \
  TQ_K(IDKEY, rt::KEY_DUP, "DIRECTORID") \
  TQ_K(ID_NAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID NAME")

TQ_RECORD(EFODIR_RECORD, TQ_EFODIR_FIELDS, TQ_EFODIR_KEYS)

TQ_TABLE_SAME_PREFIX(EFODIR, EFODIR_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "efodir.tps",
                     .password = rt::PasswordKind::Data, .encrypted = true)
