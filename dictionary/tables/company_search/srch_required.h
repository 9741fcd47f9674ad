#pragma once
// SRCH_REQUIRED: company-search catalogue: the fields that an option requires,
// with display order, whether they must be completed and their input type.
#include "dictionary/table_frame.h"

#define TQ_SRCH_REQUIRED_FIELDS(F) \
  F(ID, int32_t)                   \
  F(DISPLAYORDER, rt::Text<20>)    \
  F(OPTIONSID, int32_t)            \
  F(TITLE, rt::Text<100>)          \
  F(MUSTCOMPLETE, int16_t)         \
  F(TYPEINPUT, int16_t)

#define TQ_SRCH_REQUIRED_KEYS(K)                  \
  K(TITLEKEY, rt::KEY_DUP, "TITLE")               \
  K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID") \
  K(OPTIONSIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "OPTIONSID DISPLAYORDER TITLE")

TQ_RECORD(SRCH_REQUIRED_RECORD, TQ_SRCH_REQUIRED_FIELDS, TQ_SRCH_REQUIRED_KEYS)

TQ_TABLE(SRCH_REQUIRED, SRCREQ, SRCH_REQUIRED_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "Srch_required.tps")
