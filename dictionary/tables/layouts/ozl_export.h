#pragma once
// OZL_EXPORT: change rows for the export link: the kind of record (OZLX:TYPE, one
// letter) and its GUID or unique reference; at most one row per record.
#include "dictionary/table_frame.h"

#define TQ_OZL_EXPORT_FIELDS(TQ_F)                                         \
  TQ_F(TYPE, rt::Text<1>)              /* change code C,1,P,4,Y,D,2,M,3 */ \
  TQ_F(GUID_UNIQUEREF, rt::Text<250>)  /* the changed record's GUID or unique reference */

#define TQ_OZL_EXPORT_KEYS(TQ_K) \
  TQ_K(BYTYPEREF, rt::KEY_UNIQUE | rt::KEY_NOCASE, "TYPE GUID_UNIQUEREF")

TQ_RECORD(OZL_EXPORT_RECORD, TQ_OZL_EXPORT_FIELDS, TQ_OZL_EXPORT_KEYS)

TQ_TABLE(OZL_EXPORT, OZLX, OZL_EXPORT_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "OZL_Export.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
