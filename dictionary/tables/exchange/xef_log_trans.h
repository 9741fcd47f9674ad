/*
 * Lists 23 columns of an e-filing log transaction, builds XEF_LOG_TRANS_RECORD with no keys, and
 * declares a Csv table under the XEFLTRAN prefix, named through nameIn<tq::XXEFLOGTRANS>.
 */
#pragma once
// XEF_LOG_TRANS: layout of an e-filing log transaction (EF_LOG_TRANS).
#include "dictionary/table_frame.h"

// EF_LOG_HEADERID matches the int32_t column of the same name in XEF_LOG_HEADER, and
// ENVELOPENUMBER and FORMNUMBER repeat that table's types too. Of the reject columns only
// REJECTDATAITERATION is an int32_t, and the rest are text. SENDOUTGOINGEMAIL, the last column, is
// a uint8_t.
#define TQ_XEF_LOG_TRANS_FIELDS(TQ_F)             \
  TQ_F(ENVELOPENUMBER, int32_t)                   \
  TQ_F(FORMNUMBER, rt::Text<20>)                  \
  TQ_F(TYPEENTRY, rt::Text<100>)                  \
  TQ_F(DOCPROCESSINGSTATUS, int32_t)              \
  TQ_F(REJECTCODE, rt::Text<20>)                  \
  TQ_F(REJECTTEXT, rt::Text<200>)                 \
  TQ_F(REJECTDATAITERATION, int32_t)              \
  TQ_F(REJECTENVELOPEEXCEPTIONCODE, rt::Text<20>) \
  TQ_F(REJECTENVELOPEEXCEPTIONTEXT, rt::Text<80>) \
  TQ_F(REJECTREFERENCE, rt::Text<20>)             \
  TQ_F(REJECTEXAMINERCONTACT, rt::Text<80>)       \
  TQ_F(REJECTEXAMINERCOMMENT, rt::Text<250>)      \
  TQ_F(DATE, rt::Text<10>)                        \
  TQ_F(TIME, rt::Text<10>)                        \
  TQ_F(USERMEMO, rt::Text<10000>)                 \
  TQ_F(MESSAGEOFTHEDAY, rt::Text<50000>)          \
  TQ_F(EMAILBODYTEXT, rt::Text<50000>)            \
  TQ_F(SENTEMAILTEXT, rt::Text<10000>)            \
  TQ_F(EF_LOG_HEADERID, int32_t)                  \
  TQ_F(RECEIVEDEMAILHEADERS, rt::Text<10000>)     \
  TQ_F(TOADDRESS, rt::Text<100>)                  \
  TQ_F(SUBJECT, rt::Text<100>)                    \
  TQ_F(SENDOUTGOINGEMAIL, uint8_t)

#define TQ_XEF_LOG_TRANS_KEYS(TQ_K)

TQ_RECORD(XEF_LOG_TRANS_RECORD, TQ_XEF_LOG_TRANS_FIELDS, TQ_XEF_LOG_TRANS_KEYS)

TQ_TABLE(XEF_LOG_TRANS, XEFLTRAN, XEF_LOG_TRANS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXEFLOGTRANS>)
