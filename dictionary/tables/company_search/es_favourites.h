/*
 * Favourites are kept in an encrypted indexed file protected by a data password. None of the keys
 * is unique, so the same category and description pair may be stored more than once.
 */
#pragma once
// ES_FAVOURITES: favourite company-search options: category, description and
// option.
#include "dictionary/table_frame.h"

#define TQ_ES_FAVOURITES_FIELDS(TQ_F) \
  TQ_F(CATEGORY, rt::Text<100>)       \
  TQ_F(DESCRIPTION, rt::Text<100>)    \
  TQ_F(OPTIONID, int32_t)

// CATEGORYDESCRKEY orders rows by category and then description, DESCRIPTIONKEY the other way
// round, and both ignore case.
#define TQ_ES_FAVOURITES_KEYS(TQ_K)                                            \
  TQ_K(CATEGORYDESCRKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORY DESCRIPTION") \
  TQ_K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION CATEGORY")   \
  TQ_K(OPTIONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "OPTIONID")

TQ_RECORD(ES_FAVOURITES_RECORD, TQ_ES_FAVOURITES_FIELDS, TQ_ES_FAVOURITES_KEYS)

TQ_TABLE(ES_FAVOURITES, ESF, ES_FAVOURITES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "esfavour.tps", .password = rt::PasswordKind::Data, .encrypted = true)
