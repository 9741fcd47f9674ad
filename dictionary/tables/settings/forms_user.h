#pragma once
// FORMS_USER: forms catalogue: user-defined forms (identifier, category,
// description, form number, link type, address, local file name, date); alias
// ALIAS_FORMS_USER (A_USR) over the same file.
#include "dictionary/table_frame.h"

#define TQ_FORMS_USER_FIELDS(F)                                    \
  F(ID, int32_t)                                                   \
  F(CATEGORY, rt::Text<100>)                                       \
  F(DESCRIPTION, rt::Text<150>)                                    \
  F(FORMNUMBER, rt::Text<20>)      /* shown as "Form / Ref." */    \
  F(TYPEURL, rt::Text<30>)                                         \
  F(URL, rt::Text<200>)            /* shown as "Download Link:" */ \
  F(LOCALFILENAME, rt::Text<200>)                                  \
  F(DATE, int32_t)

#define TQ_FORMS_USER_KEYS(K)                                                                \
  K(IDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "ID")                                           \
  K(TYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "TYPEURL CATEGORY FORMNUMBER DESCRIPTION")        \
  K(CATEGORYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORY TYPEURL FORMNUMBER DESCRIPTION")    \
  K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION TYPEURL CATEGORY FORMNUMBER") \
  K(FORMNUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "FORMNUMBER CATEGORY TYPEURL")           \
  K(URLKEY, rt::KEY_DUP | rt::KEY_NOCASE, "URL TYPEURL CATEGORY DESCRIPTION FORMNUMBER")     \
  K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE")

TQ_RECORD(FORMS_USER_RECORD, TQ_FORMS_USER_FIELDS, TQ_FORMS_USER_KEYS)

TQ_TABLE(FORMS_USER, USR, FORMS_USER_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "FormsUsr.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_FORMS_USER, A_USR, FORMS_USER, FORMS_USER_RECORD)
