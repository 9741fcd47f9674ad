#pragma once
// XEVENTS: layout of an event (EVENTS).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XEVENTS_FIELDS(F)         \
  F(COMPANYID, int32_t)              \
  F(DATE, rt::Text<10>)              \
  F(DESCRIPTION, rt::Text<200>)      \
  F(USER, rt::Text<100>)             \
  F(NOTE, rt::Text<4000>)            \
  F(EVENTID, int32_t)                \
  F(TIME, rt::Text<20>)              \
  F(REFERENCE, rt::Text<100>)        \
  F(PDF_FILENAME, rt::Text<255>)     \
  F(ARCHIVEFLAG, uint8_t)            \
  F(CRC32, uint32_t)                 \
  F(XMLUSERID, rt::Text<300>)        \
  F(XMLTRANSACTIONID, rt::Text<300>) \
  F(XMLIMAGEKEY, rt::Text<300>)      \
  F(XMLDOCREQUESTKEY, rt::Text<300>) \
  F(XMLDOCUMENTURL, rt::Text<300>)

#define TQ_XEVENTS_KEYS(K)

TQ_RECORD(XEVENTS_RECORD, TQ_XEVENTS_FIELDS, TQ_XEVENTS_KEYS)

TQ_TABLE(XEVENTS, XEVE, XEVENTS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXEVENTS>)
