/*
 * Declares FOR, the encrypted indexed table of standard forms. The field list and the key list
 * each take a macro argument and apply it to every entry, and TQ_RECORD combines both lists into
 * FORMS_STANDARD_RECORD, which TQ_TABLE then binds to FormsStd.tps.
 */
#pragma once
// FORMS_STANDARD: forms catalogue: the standard forms (identifier, type, category,
// description, form number, address, local file name, date).
#include "dictionary/table_frame.h"

#define TQ_FORMS_STANDARD_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                    \
  TQ_F(TYPE, rt::Text<100>)            \
  TQ_F(CATEGORY, rt::Text<100>)        \
  TQ_F(DESCRIPTION, rt::Text<150>)     \
  TQ_F(FORMNUMBER, rt::Text<20>)       \
  TQ_F(URL, rt::Text<200>)             \
  TQ_F(LOCALFILENAME, rt::Text<200>)   \
  TQ_F(DATE, int32_t)

// Each key string lists fields in sort order, so TYPEKEY orders rows of the same TYPE by category,
// then form number. Only IDKEY and FORMNUMBERKEY are unique, and FORMNUMBERKEY is unique over
// FORMNUMBER, CATEGORY and TYPE together, not over FORMNUMBER alone.
#define TQ_FORMS_STANDARD_KEYS(TQ_K)                                                         \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")                                         \
  TQ_K(TYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "TYPE CATEGORY FORMNUMBER DESCRIPTION")        \
  TQ_K(CATEGORYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORY TYPE FORMNUMBER DESCRIPTION")    \
  TQ_K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION TYPE CATEGORY FORMNUMBER") \
  TQ_K(FORMNUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "FORMNUMBER CATEGORY TYPE")           \
  TQ_K(URLKEY, rt::KEY_DUP | rt::KEY_NOCASE, "URL TYPE CATEGORY DESCRIPTION FORMNUMBER")     \
  TQ_K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE")

TQ_RECORD(FORMS_STANDARD_RECORD, TQ_FORMS_STANDARD_FIELDS, TQ_FORMS_STANDARD_KEYS)

TQ_TABLE(FORMS_STANDARD, FOR, FORMS_STANDARD_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "FormsStd.tps", .password = rt::PasswordKind::Data, .encrypted = true)
