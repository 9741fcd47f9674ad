#pragma once
// XRELATECLIENTPERSON: relations between clients and persons written for outside
// software: the reference of the officer or member record, whether the client is
// an individual, the kind of relationship, the client's GUID, the person's
// reference, dates and evidence.
#include "dictionary/table_frame.h"

#define TQ_XRELATECLIENTPERSON_FIELDS(TQ_F) \
  TQ_F(DIRSECMEMUNIQUEREF, rt::Text<250>)   \
  TQ_F(INDIVIDUALCLIENT, uint8_t)           \
  TQ_F(RELATIONSHIPTYPE, rt::Text<50>)      \
  TQ_F(CLIENT_GUID, rt::Text<50>)           \
  TQ_F(PERSON_UNIQUEREF, rt::Text<250>)     \
  TQ_F(FROMDATE, rt::Text<10>)              \
  TQ_F(TODATE, rt::Text<10>)                \
  TQ_F(EVIDENCENOTREQUIRED, uint8_t)        \
  TQ_F(NOTES, rt::Text<4000>)

#define TQ_XRELATECLIENTPERSON_KEYS(TQ_K)

TQ_RECORD(XRELATECLIENTPERSON_RECORD, TQ_XRELATECLIENTPERSON_FIELDS, TQ_XRELATECLIENTPERSON_KEYS)

TQ_TABLE(XRELATECLIENTPERSON, XRELCLIPER, XRELATECLIENTPERSON_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXRELCLIPER>)
