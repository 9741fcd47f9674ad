#pragma once
// SRCH_REQUIRED: company-search catalogue: the fields that an option requires,
// with display order, whether they must be completed and their input type.
#include "dictionary/table_frame.h"

#define TQ_SRCH_REQUIRED_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                   \
  TQ_F(DISPLAYORDER, rt::Text<20>)    \
  TQ_F(OPTIONSID, int32_t)            \
  TQ_F(TITLE, rt::Text<100>)          \
  TQ_F(MUSTCOMPLETE, int16_t)         \
  TQ_F(TYPEINPUT, int16_t)

#define TQ_SRCH_REQUIRED_KEYS(TQ_K)                  \
  TQ_K(TITLEKEY, rt::KEY_DUP, "TITLE")               \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID") \
  TQ_K(OPTIONSIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "OPTIONSID DISPLAYORDER TITLE")

TQ_RECORD(SRCH_REQUIRED_RECORD, TQ_SRCH_REQUIRED_FIELDS, TQ_SRCH_REQUIRED_KEYS)

TQ_TABLE(SRCH_REQUIRED, SRCREQ, SRCH_REQUIRED_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "Srch_required.tps")
