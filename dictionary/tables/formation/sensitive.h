#pragma once
// SENSITIVE: sensitive words with the reason and the text to show, in the comma-
// separated layout of "sensname.csv".
#include "dictionary/table_frame.h"

#define TQ_SENSITIVE_FIELDS(TQ_F) \
  TQ_F(NAME, rt::Text<160>)       \
  TQ_F(REASON, rt::Text<200>)     \
  TQ_F(BODY, rt::Text<200>)

#define TQ_SENSITIVE_KEYS(TQ_K)

TQ_RECORD(SENSITIVE_RECORD, TQ_SENSITIVE_FIELDS, TQ_SENSITIVE_KEYS)

TQ_TABLE(SENSITIVE, SEN, SENSITIVE_RECORD, .kind = rt::StorageKind::Csv, .fileName = "sensname.csv")
