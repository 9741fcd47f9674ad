#pragma once
// ES_FAVOURITES: favourite company-search options: category, description and
// option.
#include "dictionary/table_frame.h"

#define TQ_ES_FAVOURITES_FIELDS(F) \
  F(CATEGORY, rt::Text<100>)       \
  F(DESCRIPTION, rt::Text<100>)    \
  F(OPTIONID, int32_t)

#define TQ_ES_FAVOURITES_KEYS(K)                                            \
  K(CATEGORYDESCRKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORY DESCRIPTION") \
  K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION CATEGORY")   \
  K(OPTIONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "OPTIONID")

TQ_RECORD(ES_FAVOURITES_RECORD, TQ_ES_FAVOURITES_FIELDS, TQ_ES_FAVOURITES_KEYS)

TQ_TABLE(ES_FAVOURITES, ESF, ES_FAVOURITES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "esfavour.tps", .password = rt::PasswordKind::Data, .encrypted = true)
