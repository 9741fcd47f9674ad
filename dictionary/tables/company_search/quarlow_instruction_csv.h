#pragma once
// QUARLOW_INSTRUCTION_CSV: company-search order package: the answers to the
// required fields of the ordered option.
#include "dictionary/table_frame.h"

#define TQ_QUARLOW_INSTRUCTION_CSV_FIELDS(TQ_F) \
  TQ_F(REQUIREDFIELDID, int32_t)                \
  TQ_F(OPTIONID, int32_t)                       \
  TQ_F(DESCRIPTION, rt::Text<100>)              \
  TQ_F(ANSWER, rt::Text<200>)

#define TQ_QUARLOW_INSTRUCTION_CSV_KEYS(TQ_K)

TQ_RECORD(QUARLOW_INSTRUCTION_CSV_RECORD, TQ_QUARLOW_INSTRUCTION_CSV_FIELDS, TQ_QUARLOW_INSTRUCTION_CSV_KEYS)

TQ_TABLE(QUARLOW_INSTRUCTION_CSV, ESI, QUARLOW_INSTRUCTION_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::ES_INSTR>, .quote = '|')
