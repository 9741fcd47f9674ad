#pragma once
// INFOREAD: this workstation's read marks of the service messages (message
// identifier, read flag), kept beside them in the temporary folder.
#include "dictionary/table_frame.h"

#define TQ_INFOREAD_FIELDS(TQ_F) \
  TQ_F(INFOID, int32_t)          \
  TQ_F(READ, uint8_t)

#define TQ_INFOREAD_KEYS(TQ_K) \
  TQ_K(INFOIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "INFOID")

TQ_RECORD(INFOREAD_RECORD, TQ_INFOREAD_FIELDS, TQ_INFOREAD_KEYS)

TQ_TABLE(INFOREAD, INF1, INFOREAD_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::INFOREAD>, .password = rt::PasswordKind::Data,
         .encrypted = true)
