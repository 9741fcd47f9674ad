#pragma once
// XEF_LOG_TRANS: layout of an e-filing log transaction (EF_LOG_TRANS).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XEF_LOG_TRANS_FIELDS(F)             \
  F(ENVELOPENUMBER, int32_t)                   \
  F(FORMNUMBER, rt::Text<20>)                  \
  F(TYPEENTRY, rt::Text<100>)                  \
  F(DOCPROCESSINGSTATUS, int32_t)              \
  F(REJECTCODE, rt::Text<20>)                  \
  F(REJECTTEXT, rt::Text<200>)                 \
  F(REJECTDATAITERATION, int32_t)              \
  F(REJECTENVELOPEEXCEPTIONCODE, rt::Text<20>) \
  F(REJECTENVELOPEEXCEPTIONTEXT, rt::Text<80>) \
  F(REJECTREFERENCE, rt::Text<20>)             \
  F(REJECTEXAMINERCONTACT, rt::Text<80>)       \
  F(REJECTEXAMINERCOMMENT, rt::Text<250>)      \
  F(DATE, rt::Text<10>)                        \
  F(TIME, rt::Text<10>)                        \
  F(USERMEMO, rt::Text<10000>)                 \
  F(MESSAGEOFTHEDAY, rt::Text<50000>)          \
  F(EMAILBODYTEXT, rt::Text<50000>)            \
  F(SENTEMAILTEXT, rt::Text<10000>)            \
  F(EF_LOG_HEADERID, int32_t)                  \
  F(RECEIVEDEMAILHEADERS, rt::Text<10000>)     \
  F(TOADDRESS, rt::Text<100>)                  \
  F(SUBJECT, rt::Text<100>)                    \
  F(SENDOUTGOINGEMAIL, uint8_t)

#define TQ_XEF_LOG_TRANS_KEYS(K)

TQ_RECORD(XEF_LOG_TRANS_RECORD, TQ_XEF_LOG_TRANS_FIELDS, TQ_XEF_LOG_TRANS_KEYS)

TQ_TABLE(XEF_LOG_TRANS, XEFLTRAN, XEF_LOG_TRANS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXEFLOGTRANS>)
