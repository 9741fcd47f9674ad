/*
 * Declares FORTYP, the catalogue's form types, as an encrypted indexed table opened with the data
 * password and keyed only on NAME.
 */
#pragma once
// FORMS_TYPES: forms catalogue: types, by unique name.
#include "dictionary/table_frame.h"

#define TQ_FORMS_TYPES_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<100>)

#define TQ_FORMS_TYPES_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "NAME")

TQ_RECORD(FORMS_TYPES_RECORD, TQ_FORMS_TYPES_FIELDS, TQ_FORMS_TYPES_KEYS)

TQ_TABLE(FORMS_TYPES, FORTYP, FORMS_TYPES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "FormsTyp.tps", .password = rt::PasswordKind::Data, .encrypted = true)
