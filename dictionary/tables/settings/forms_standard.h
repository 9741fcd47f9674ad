#pragma once
// FORMS_STANDARD: forms catalogue: the standard forms (identifier, type, category,
// description, form number, address, local file name, date).
#include "dictionary/table_frame.h"

#define TQ_FORMS_STANDARD_FIELDS(F) \
  F(ID, int32_t)                    \
  F(TYPE, rt::Text<100>)            \
  F(CATEGORY, rt::Text<100>)        \
  F(DESCRIPTION, rt::Text<150>)     \
  F(FORMNUMBER, rt::Text<20>)       \
  F(URL, rt::Text<200>)             \
  F(LOCALFILENAME, rt::Text<200>)   \
  F(DATE, int32_t)

#define TQ_FORMS_STANDARD_KEYS(K)                                                         \
  K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")                                         \
  K(TYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "TYPE CATEGORY FORMNUMBER DESCRIPTION")        \
  K(CATEGORYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORY TYPE FORMNUMBER DESCRIPTION")    \
  K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION TYPE CATEGORY FORMNUMBER") \
  K(FORMNUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "FORMNUMBER CATEGORY TYPE")           \
  K(URLKEY, rt::KEY_DUP | rt::KEY_NOCASE, "URL TYPE CATEGORY DESCRIPTION FORMNUMBER")     \
  K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE")

TQ_RECORD(FORMS_STANDARD_RECORD, TQ_FORMS_STANDARD_FIELDS, TQ_FORMS_STANDARD_KEYS)

TQ_TABLE(FORMS_STANDARD, FOR, FORMS_STANDARD_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "FormsStd.tps", .password = rt::PasswordKind::Data, .encrypted = true)
