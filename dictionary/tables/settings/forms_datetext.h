#pragma once
// FORMS_DATETEXT: a one-line text file with the date of the downloaded forms
// database.
#include "dictionary/table_frame.h"

#define TQ_FORMS_DATETEXT_FIELDS(TQ_F) \
  TQ_F(DATE, rt::Text<20>)

#define TQ_FORMS_DATETEXT_KEYS(TQ_K)

TQ_RECORD(FORMS_DATETEXT_RECORD, TQ_FORMS_DATETEXT_FIELDS, TQ_FORMS_DATETEXT_KEYS)

TQ_TABLE(FORMS_DATETEXT, FORDAT, FORMS_DATETEXT_RECORD, .kind = rt::StorageKind::Text,
         .fileNameOf = &tq::tables::nameIn<GLO::FORMSDATEFILE>)
