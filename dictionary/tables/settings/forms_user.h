/*
 * Declares USR, the catalogue's user-defined forms, with keys shaped like FORMS_STANDARD's. It
 * also declares the alias A_USR, which is built from the same FORMS_USER_RECORD, so any change to
 * the field or key lists here applies to both.
 */
#pragma once
// FORMS_USER: forms catalogue: user-defined forms (identifier, category,
// description, form number, link type, address, local file name, date); alias
// ALIAS_FORMS_USER (A_USR) over the same file.
#include "dictionary/table_frame.h"

// TYPEURL holds the place that TYPE holds in FORMS_STANDARD, and the key strings below refer to it
// by that name.
#define TQ_FORMS_USER_FIELDS(TQ_F)                                    \
  TQ_F(ID, int32_t)                                                   \
  TQ_F(CATEGORY, rt::Text<100>)                                       \
  TQ_F(DESCRIPTION, rt::Text<150>)                                    \
  TQ_F(FORMNUMBER, rt::Text<20>)      /* shown as "Form / Ref." */    \
  TQ_F(TYPEURL, rt::Text<30>)                                         \
  TQ_F(URL, rt::Text<200>)            /* shown as "Download Link:" */ \
  TQ_F(LOCALFILENAME, rt::Text<200>)                                  \
  TQ_F(DATE, int32_t)

// Key strings name fields as text, so renaming a field means editing every string that mentions
// it. IDKEY is declared KEY_PRIMARY here, where FORMS_STANDARD uses KEY_UNIQUE, and FORMNUMBERKEY
// is unique only over the three fields together.
#define TQ_FORMS_USER_KEYS(TQ_K)                                                                \
  TQ_K(IDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "ID")                                           \
  TQ_K(TYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "TYPEURL CATEGORY FORMNUMBER DESCRIPTION")        \
  TQ_K(CATEGORYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORY TYPEURL FORMNUMBER DESCRIPTION")    \
  TQ_K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION TYPEURL CATEGORY FORMNUMBER") \
  TQ_K(FORMNUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "FORMNUMBER CATEGORY TYPEURL")           \
  TQ_K(URLKEY, rt::KEY_DUP | rt::KEY_NOCASE, "URL TYPEURL CATEGORY DESCRIPTION FORMNUMBER")     \
  TQ_K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE")

// The alias below passes this same record, so the two labels share one layout over FormsUsr.tps.
TQ_RECORD(FORMS_USER_RECORD, TQ_FORMS_USER_FIELDS, TQ_FORMS_USER_KEYS)

TQ_TABLE(FORMS_USER, USR, FORMS_USER_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "FormsUsr.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_FORMS_USER, A_USR, FORMS_USER, FORMS_USER_RECORD)
