#pragma once
// SENSNAME: sensitive words that a new company name may not contain without
// approval, one word a record.
#include "dictionary/table_frame.h"

#define TQ_SENSNAME_FIELDS(TQ_F) \
  TQ_F(WORD, rt::Text<160>)

#define TQ_SENSNAME_KEYS(TQ_K) \
  TQ_K(BYWORD, rt::KEY_UNIQUE | rt::KEY_NOCASE, "WORD")

TQ_RECORD(SENSNAME_RECORD, TQ_SENSNAME_FIELDS, TQ_SENSNAME_KEYS)

TQ_TABLE(SENSNAME, SNS, SENSNAME_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "sensname.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
