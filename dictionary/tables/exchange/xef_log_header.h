/*
 * Lists 29 columns of an e-filing log header, builds XEF_LOG_HEADER_RECORD from them with an empty
 * key list, and declares a Csv table under the XEFL prefix, with its file name from
 * nameIn<tq::XXEFLOGHEADER>. XEF_LOG_TRANS has an int32_t EF_LOG_HEADERID column of the same name
 * and type as the last column here.
 */
#pragma once
// XEF_LOG_HEADER: layout of an e-filing log header (EF_LOG_HEADER).
#include "dictionary/table_frame.h"

// Each stage has separate date and time columns, both rt::Text<10>, rather than one timestamp. The
// mail text columns run to rt::Text<50000>, and ATTACHMENTCHECKSUM is the only uint32_t.
#define TQ_XEF_LOG_HEADER_FIELDS(TQ_F)        \
  TQ_F(COMPANYID, int32_t)                    \
  TQ_F(PRESENTERAUTHCODE, rt::Text<11>)       \
  TQ_F(ENVELOPENUMBER, int32_t)               \
  TQ_F(FORMNUMBER, rt::Text<20>)              \
  TQ_F(FILINGSTATUS, rt::Text<50>)            \
  TQ_F(DATECREATED, rt::Text<10>)             \
  TQ_F(TIMECREATED, rt::Text<10>)             \
  TQ_F(DATESUBMITTED, rt::Text<10>)           \
  TQ_F(TIMESUBMITTED, rt::Text<10>)           \
  TQ_F(DATEACCEPTED, rt::Text<10>)            \
  TQ_F(TIMEACCEPTED, rt::Text<10>)            \
  TQ_F(FROMADDRESS, rt::Text<100>)            \
  TQ_F(TOADDRESS, rt::Text<100>)              \
  TQ_F(SUBJECT, rt::Text<100>)                \
  TQ_F(USERMEMO, rt::Text<10000>)             \
  TQ_F(OTHEREMAILTEXT, rt::Text<50000>)       \
  TQ_F(EMAILBODYTEXT, rt::Text<50000>)        \
  TQ_F(DETAILSOFINSTRUCTION, rt::Text<20000>) \
  TQ_F(DIRECTORID, int32_t)                   \
  TQ_F(FORMDATE, rt::Text<20>)                \
  TQ_F(FORMREFERENCE, rt::Text<100>)          \
  TQ_F(MANUALLYCREATED, uint8_t)              \
  TQ_F(HIDDEN, uint8_t)                       \
  TQ_F(ATTACHMENTCHECKSUM, uint32_t)          \
  TQ_F(RECEIVEDEMAILHEADERS, rt::Text<10000>) \
  TQ_F(PDF_FILENAME, rt::Text<255>)           \
  TQ_F(ARDATE, rt::Text<20>)                  \
  TQ_F(ARDATENEXT, rt::Text<20>)              \
  TQ_F(EF_LOG_HEADERID, int32_t)

// Expands to nothing, so no key is declared.
#define TQ_XEF_LOG_HEADER_KEYS(TQ_K)

TQ_RECORD(XEF_LOG_HEADER_RECORD, TQ_XEF_LOG_HEADER_FIELDS, TQ_XEF_LOG_HEADER_KEYS)

TQ_TABLE(XEF_LOG_HEADER, XEFL, XEF_LOG_HEADER_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXEFLOGHEADER>)
