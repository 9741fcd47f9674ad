/*
 * Declares an indexed currency table in the file CURRENCY with unique keys on both code and
 * description, so neither value may repeat. Unlike most keys in this document, these two omit
 * KEY_NOCASE.
 */
#pragma once
// CURRENCY: currencies: three-letter code and description.
#include "dictionary/table_frame.h"

#define TQ_CURRENCY_FIELDS(TQ_F) \
  TQ_F(CODE, rt::Text<3>)        \
  TQ_F(DESCRIPTION, rt::Text<100>)

#define TQ_CURRENCY_KEYS(TQ_K)          \
  TQ_K(CODEKEY, rt::KEY_UNIQUE, "CODE") \
  TQ_K(DESCRKEY, rt::KEY_UNIQUE, "DESCRIPTION")

TQ_RECORD(CURRENCY_RECORD, TQ_CURRENCY_FIELDS, TQ_CURRENCY_KEYS)

TQ_TABLE(CURRENCY, CUR, CURRENCY_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "CURRENCY")
