/*
 * Declares the indexed, encrypted store of objects clauses; its three fields match those of
 * OBJECTS in name, type and order, so a loaded row can be copied across field by field.
 */
#pragma once
// OBJECTS_TPS: standard objects clauses of a formation: reference, name and text.
#include "dictionary/table_frame.h"

#define TQ_OBJECTS_TPS_FIELDS(TQ_F) \
  TQ_F(REF, rt::Text<20>)           \
  TQ_F(NAME, rt::Text<200>)         \
  TQ_F(TEXT, rt::Text<4000>)

// Both keys allow duplicates, so several clauses may share a name or a reference.
#define TQ_OBJECTS_TPS_KEYS(TQ_K)    \
  TQ_K(NAMEKEY, rt::KEY_DUP, "NAME") \
  TQ_K(REFKEY, rt::KEY_DUP, "REF")

TQ_RECORD(OBJECTS_TPS_RECORD, TQ_OBJECTS_TPS_FIELDS, TQ_OBJECTS_TPS_KEYS)

TQ_TABLE(OBJECTS_TPS, OBJECTSTPS, OBJECTS_TPS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "objects.tps", .password = rt::PasswordKind::Data, .encrypted = true)
