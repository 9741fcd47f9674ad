/*
 * Register of scanned documents, one record per document, kept in the encrypted indexed file
 * document.tps. DOCUMENTNUMBER_KEY is its single primary key. The other six keys allow duplicates
 * and order records by company, document type or date, each combined with other fields.
 */
#pragma once
// DOCUMENT: scanned-documents register: company name, document number (the primary
// key), date, short description, document type and a long description memo.
#include "dictionary/table_frame.h"

// DOCUMENTTYPE has the same length, 20, as NAME in DOCTYPE, so any document type name fits here
// whole.
#define TQ_DOCUMENT_FIELDS(TQ_F)                                              \
  TQ_F(CONAME, rt::Text<100>)                                                 \
  TQ_F(DOCUMENTNUMBER, rt::Dec<13,0>)                                         \
  TQ_F(DATE, int32_t)                                                         \
  TQ_F(DESCRIPTION_SHORT, rt::Text<50>)   /* shown as "Short Description:" */ \
  TQ_F(DOCUMENTTYPE, rt::Text<20>)                                            \
  TQ_F(DESCRIPTION_LONG, rt::Memo<2000>)

// Each key string names fields from the list above, so a renamed field must be renamed in these
// strings too. Every key here ignores case.
#define TQ_DOCUMENT_KEYS(TQ_K)                                                                 \
  TQ_K(CO_DATE_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "CONAME -DATE DESCRIPTION_SHORT")            \
  TQ_K(DOCUMENTNUMBER_KEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "DOCUMENTNUMBER")                 \
  TQ_K(DOCTYPEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DOCUMENTTYPE")                               \
  TQ_K(DOCTYPE_DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DOCUMENTTYPE -DATE -DESCRIPTION_SHORT") \
  TQ_K(CONAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CONAME")                                      \
  TQ_K(CO_DESCRIPTION_KEY, rt::KEY_DUP | rt::KEY_NOCASE, "CONAME DESCRIPTION_SHORT -DATE")     \
  TQ_K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "-DATE CONAME")

TQ_RECORD(DOCUMENT_RECORD, TQ_DOCUMENT_FIELDS, TQ_DOCUMENT_KEYS)

TQ_TABLE(DOCUMENT, DOC, DOCUMENT_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "document.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
