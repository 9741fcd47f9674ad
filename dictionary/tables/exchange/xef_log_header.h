#pragma once
// XEF_LOG_HEADER: layout of an e-filing log header (EF_LOG_HEADER).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XEF_LOG_HEADER_FIELDS(F)        \
  F(COMPANYID, int32_t)                    \
  F(PRESENTERAUTHCODE, rt::Text<11>)       \
  F(ENVELOPENUMBER, int32_t)               \
  F(FORMNUMBER, rt::Text<20>)              \
  F(FILINGSTATUS, rt::Text<50>)            \
  F(DATECREATED, rt::Text<10>)             \
  F(TIMECREATED, rt::Text<10>)             \
  F(DATESUBMITTED, rt::Text<10>)           \
  F(TIMESUBMITTED, rt::Text<10>)           \
  F(DATEACCEPTED, rt::Text<10>)            \
  F(TIMEACCEPTED, rt::Text<10>)            \
  F(FROMADDRESS, rt::Text<100>)            \
  F(TOADDRESS, rt::Text<100>)              \
  F(SUBJECT, rt::Text<100>)                \
  F(USERMEMO, rt::Text<10000>)             \
  F(OTHEREMAILTEXT, rt::Text<50000>)       \
  F(EMAILBODYTEXT, rt::Text<50000>)        \
  F(DETAILSOFINSTRUCTION, rt::Text<20000>) \
  F(DIRECTORID, int32_t)                   \
  F(FORMDATE, rt::Text<20>)                \
  F(FORMREFERENCE, rt::Text<100>)          \
  F(MANUALLYCREATED, uint8_t)              \
  F(HIDDEN, uint8_t)                       \
  F(ATTACHMENTCHECKSUM, uint32_t)          \
  F(RECEIVEDEMAILHEADERS, rt::Text<10000>) \
  F(PDF_FILENAME, rt::Text<255>)           \
  F(ARDATE, rt::Text<20>)                  \
  F(ARDATENEXT, rt::Text<20>)              \
  F(EF_LOG_HEADERID, int32_t)

#define TQ_XEF_LOG_HEADER_KEYS(K)

TQ_RECORD(XEF_LOG_HEADER_RECORD, TQ_XEF_LOG_HEADER_FIELDS, TQ_XEF_LOG_HEADER_KEYS)

TQ_TABLE(XEF_LOG_HEADER, XEFL, XEF_LOG_HEADER_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXEFLOGHEADER>)
