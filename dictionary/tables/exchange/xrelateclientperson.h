#pragma once
// XRELATECLIENTPERSON: relations between clients and persons written for outside
// software: the reference of the officer or member record, whether the client is
// an individual, the kind of relationship, the client's GUID, the person's
// reference, dates and evidence.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XRELATECLIENTPERSON_FIELDS(F) \
  F(DIRSECMEMUNIQUEREF, rt::Text<250>)   \
  F(INDIVIDUALCLIENT, uint8_t)           \
  F(RELATIONSHIPTYPE, rt::Text<50>)      \
  F(CLIENT_GUID, rt::Text<50>)           \
  F(PERSON_UNIQUEREF, rt::Text<250>)     \
  F(FROMDATE, rt::Text<10>)              \
  F(TODATE, rt::Text<10>)                \
  F(EVIDENCENOTREQUIRED, uint8_t)        \
  F(NOTES, rt::Text<4000>)

#define TQ_XRELATECLIENTPERSON_KEYS(K)

TQ_RECORD(XRELATECLIENTPERSON_RECORD, TQ_XRELATECLIENTPERSON_FIELDS, TQ_XRELATECLIENTPERSON_KEYS)

TQ_TABLE(XRELATECLIENTPERSON, XRELCLIPER, XRELATECLIENTPERSON_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXRELCLIPER>)
