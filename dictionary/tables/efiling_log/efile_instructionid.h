#pragma once
// EFILE_INSTRUCTIONID: the last e-filing instruction number used (one record, one
// field).
#include "dictionary/table_frame.h"

#define TQ_EFILE_INSTRUCTIONID_FIELDS(TQ_F) \
  TQ_F(LASTINSTRUCTIONID, int32_t)

#define TQ_EFILE_INSTRUCTIONID_KEYS(TQ_K)

TQ_RECORD(EFILE_INSTRUCTIONID_RECORD, TQ_EFILE_INSTRUCTIONID_FIELDS, TQ_EFILE_INSTRUCTIONID_KEYS)

TQ_TABLE(EFILE_INSTRUCTIONID, EFI, EFILE_INSTRUCTIONID_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "efileID", .password = rt::PasswordKind::Data)
