#pragma once
// DOCTYPE: document types of the scanned-documents register, by name; names are
// unique.
#include "dictionary/table_frame.h"

#define TQ_DOCTYPE_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<20>)

#define TQ_DOCTYPE_KEYS(TQ_K) \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "NAME")

TQ_RECORD(DOCTYPE_RECORD, TQ_DOCTYPE_FIELDS, TQ_DOCTYPE_KEYS)

TQ_TABLE(DOCTYPE, DOCTYP, DOCTYPE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "doctype.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
