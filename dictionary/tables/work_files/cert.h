#pragma once
// CERT: a one-byte record that reports and forms without a table of their own open
// as their primary table.
#include "dictionary/table_frame.h"

#define TQ_CERT_FIELDS(TQ_F) \
  TQ_F(A, rt::Text<1>)

#define TQ_CERT_KEYS(TQ_K)

TQ_RECORD(CERT_RECORD, TQ_CERT_FIELDS, TQ_CERT_KEYS)

TQ_TABLE(CERT, CER, CERT_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "CERT")
