#pragma once
// FORMS_STANDARD_EXPORT: the downloaded forms database, with the fields of
// FORMS_STANDARD, merged into the catalogue by the forms program; no keys.
#include "dictionary/table_frame.h"

#define TQ_FORMS_STANDARD_EXPORT_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                           \
  TQ_F(TYPE, rt::Text<100>)                   \
  TQ_F(CATEGORY, rt::Text<100>)               \
  TQ_F(DESCRIPTION, rt::Text<150>)            \
  TQ_F(FORMNUMBER, rt::Text<20>)              \
  TQ_F(URL, rt::Text<200>)                    \
  TQ_F(LOCALFILENAME, rt::Text<200>)          \
  TQ_F(DATE, int32_t)

#define TQ_FORMS_STANDARD_EXPORT_KEYS(TQ_K)

TQ_RECORD(FORMS_STANDARD_EXPORT_RECORD, TQ_FORMS_STANDARD_EXPORT_FIELDS, TQ_FORMS_STANDARD_EXPORT_KEYS)

TQ_TABLE(FORMS_STANDARD_EXPORT, FOREXP, FORMS_STANDARD_EXPORT_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<GLO::FORMSEXP>, .password = rt::PasswordKind::Data,
         .encrypted = true)
