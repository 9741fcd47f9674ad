#pragma once
// VATRATE: VAT rates by the date from which each applies, with a description.
#include "dictionary/table_frame.h"

#define TQ_VATRATE_FIELDS(TQ_F) \
  TQ_F(EFFECTIVEDATE, int32_t)  \
  TQ_F(RATE, rt::Dec<5,2>)      \
  TQ_F(DESCRIPTION, rt::Text<100>)

#define TQ_VATRATE_KEYS(TQ_K) \
  TQ_K(BYDATE, rt::KEY_UNIQUE, "EFFECTIVEDATE")

TQ_RECORD(VATRATE_RECORD, TQ_VATRATE_FIELDS, TQ_VATRATE_KEYS)

TQ_TABLE(VATRATE, VAT, VATRATE_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "VATRATE.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true, .createWhenMissing = false)
