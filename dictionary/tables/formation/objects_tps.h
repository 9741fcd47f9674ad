#pragma once
// OBJECTS_TPS: standard objects clauses of a formation: reference, name and text.
#include "dictionary/table_frame.h"

#define TQ_OBJECTS_TPS_FIELDS(F) \
  F(REF, rt::Text<20>)           \
  F(NAME, rt::Text<200>)         \
  F(TEXT, rt::Text<4000>)

#define TQ_OBJECTS_TPS_KEYS(K)    \
  K(NAMEKEY, rt::KEY_DUP, "NAME") \
  K(REFKEY, rt::KEY_DUP, "REF")

TQ_RECORD(OBJECTS_TPS_RECORD, TQ_OBJECTS_TPS_FIELDS, TQ_OBJECTS_TPS_KEYS)

TQ_TABLE(OBJECTS_TPS, OBJECTSTPS, OBJECTS_TPS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "objects.tps", .password = rt::PasswordKind::Data, .encrypted = true)
