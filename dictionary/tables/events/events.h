#pragma once
// EVENTS: events log per company: event identifier, whether the event was entered
// by hand, company, date and time, reference, description, user, the file name of
// a PDF copy kept in the data folder's Reports folder with its CRC-32 (EVE:CRC32),
// an archive flag, and the gateway identifiers of a document requested from
// Companies House (EVE:XMLUSERID, EVE:XMLTRANSACTIONID, EVE:XMLIMAGEKEY,
// EVE:XMLDOCREQUESTKEY, EVE:XMLDOCUMENTURL); the memo EVE:NOTE holds the event's
// note.
#include "dictionary/table_frame.h"

#define TQ_EVENTS_FIELDS(TQ_F)                                                                       \
  TQ_F(EVENTID, int32_t)                                                                             \
  TQ_F(MANUALLYENTERED, uint8_t)                                                                     \
  TQ_F(COMPANYID, int32_t)                                                                           \
  TQ_F(DATE, int32_t)                                                                                \
  TQ_F(TIME, int32_t)                                                                                \
  TQ_F(REFERENCE, rt::Text<100>)                                                                     \
  TQ_F(DESCRIPTION, rt::Text<200>)                                                                   \
  TQ_F(USER, rt::Text<100>)              /* name of the logged-in user who recorded the event */     \
  TQ_F(PDF_FILENAME, rt::Text<255>)      /* name of the PDF copy in the Reports folder; blank when there is none */ \
  TQ_F(ARCHIVEFLAG, uint8_t)                                                                         \
  TQ_F(CRC32, uint32_t)                  /* CRC-32 of the saved PDF copy; 0 when there is none */    \
  TQ_F(XMLUSERID, rt::Text<300>)                                                                     \
  TQ_F(XMLTRANSACTIONID, rt::Text<300>)                                                              \
  TQ_F(XMLIMAGEKEY, rt::Text<300>)                                                                   \
  TQ_F(XMLDOCREQUESTKEY, rt::Text<1024>) /* the registry's keys run to several hundred characters */ \
  TQ_F(XMLDOCUMENTURL, rt::Text<1024>)                                                               \
  TQ_F(NOTE, rt::Memo<10000>)

#define TQ_EVENTS_KEYS(TQ_K)                                                  \
  TQ_K(BYEVENTID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "EVENTID")                \
  TQ_K(IMAGEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "XMLIMAGEKEY")                 \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID")               \
  TQ_K(DESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DESCRIPTION DATE TIME") \
  TQ_K(COIDDATEKEY, rt::KEY_DUP, "COMPANYID DATE TIME")                       \
  TQ_K(DATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE TIME")                    \
  TQ_K(COIDDESCRIPTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DESCRIPTION -DATE -TIME")

TQ_RECORD(EVENTS_RECORD, TQ_EVENTS_FIELDS, TQ_EVENTS_KEYS)

TQ_TABLE(EVENTS, EVE, EVENTS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "events.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
