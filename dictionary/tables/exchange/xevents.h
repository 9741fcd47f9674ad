/*
 * Lists 16 columns of an event, builds XEVENTS_RECORD with no keys, and declares a Csv table under
 * the XEVE prefix, named through nameIn<tq::XXEVENTS>.
 */
#pragma once
// XEVENTS: layout of an event (EVENTS).
#include "dictionary/table_frame.h"

// DATE is rt::Text<10> and TIME is rt::Text<20>, and CRC32 is a uint32_t. XMLDOCREQUESTKEY and
// XMLDOCUMENTURL take rt::Text<1024>, and the other three XML columns take rt::Text<300>.
#define TQ_XEVENTS_FIELDS(TQ_F)          \
  TQ_F(COMPANYID, int32_t)               \
  TQ_F(DATE, rt::Text<10>)               \
  TQ_F(DESCRIPTION, rt::Text<200>)       \
  TQ_F(USER, rt::Text<100>)              \
  TQ_F(NOTE, rt::Text<4000>)             \
  TQ_F(EVENTID, int32_t)                 \
  TQ_F(TIME, rt::Text<20>)               \
  TQ_F(REFERENCE, rt::Text<100>)         \
  TQ_F(PDF_FILENAME, rt::Text<255>)      \
  TQ_F(ARCHIVEFLAG, uint8_t)             \
  TQ_F(CRC32, uint32_t)                  \
  TQ_F(XMLUSERID, rt::Text<300>)         \
  TQ_F(XMLTRANSACTIONID, rt::Text<300>)  \
  TQ_F(XMLIMAGEKEY, rt::Text<300>)       \
  TQ_F(XMLDOCREQUESTKEY, rt::Text<1024>) \
  TQ_F(XMLDOCUMENTURL, rt::Text<1024>)

#define TQ_XEVENTS_KEYS(TQ_K)

TQ_RECORD(XEVENTS_RECORD, TQ_XEVENTS_FIELDS, TQ_XEVENTS_KEYS)

TQ_TABLE(XEVENTS, XEVE, XEVENTS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXEVENTS>)
