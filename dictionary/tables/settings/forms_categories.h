/*
 * Declares the category table of the forms catalogue, FORCAT, a single-field record in an
 * encrypted indexed file opened with the data password.
 */
#pragma once
// FORMS_CATEGORIES: forms catalogue: categories, by unique name.
#include "dictionary/table_frame.h"

#define TQ_FORMS_CATEGORIES_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<100>)

// NAMEKEY is the table's only key, so lookups and ordering by category go through NAME.
#define TQ_FORMS_CATEGORIES_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "NAME")

TQ_RECORD(FORMS_CATEGORIES_RECORD, TQ_FORMS_CATEGORIES_FIELDS, TQ_FORMS_CATEGORIES_KEYS)

TQ_TABLE(FORMS_CATEGORIES, FORCAT, FORMS_CATEGORIES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "FormsCat.tps", .password = rt::PasswordKind::Data, .encrypted = true)
