#pragma once
// FORMS_FAVOURITES: forms catalogue: favourites, one per standard form, with an
// address that overrides the form's (FAV:URL_OVERIDE).
#include "dictionary/table_frame.h"

#define TQ_FORMS_FAVOURITES_FIELDS(TQ_F) \
  TQ_F(STANDARDFORMID, int32_t)          \
  TQ_F(URL_OVERIDE, rt::Text<200>)       \
  TQ_F(FAVOURITE, uint8_t)

#define TQ_FORMS_FAVOURITES_KEYS(TQ_K) \
  TQ_K(STANDARDFORMSIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "STANDARDFORMID")

TQ_RECORD(FORMS_FAVOURITES_RECORD, TQ_FORMS_FAVOURITES_FIELDS, TQ_FORMS_FAVOURITES_KEYS)

TQ_TABLE(FORMS_FAVOURITES, FAV, FORMS_FAVOURITES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "FormsFav.tps", .password = rt::PasswordKind::Data, .encrypted = true)
