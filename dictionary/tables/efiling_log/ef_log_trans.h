#pragma once
// EF_LOG_TRANS: transactions of the e-filing log: one record per exchange with the
// gateway or per e-mail for an instruction (EFLTRAN:EF_LOG_HEADERID): envelope
// number, gateway transaction identifier, form number, the kind of entry as text
// (EFLTRAN:TYPEENTRY), the document processing status number, the rejection code,
// text, data iteration, envelope exception code and text, reference, examiner
// contact and comment, date and time, and for an outgoing e-mail its address,
// subject and a flag that it is still to be sent.
#include "dictionary/table_frame.h"

#define TQ_EF_LOG_TRANS_FIELDS(F)              \
  F(EF_LOG_TRANSID, int32_t)                   \
  F(EF_LOG_HEADERID, int32_t)                  \
  F(ENVELOPENUMBER, int32_t)                   \
  F(CH_XML_TRANSACTIONID, rt::Text<32>)        \
  F(FORMNUMBER, rt::Text<20>)                  \
  F(TYPEENTRY, rt::Text<100>)                  \
  F(DOCPROCESSINGSTATUS, int32_t)              \
  F(REJECTCODE, rt::Text<20>)                  \
  F(REJECTTEXT, rt::Text<4000>)                \
  F(REJECTDATAITERATION, int32_t)              \
  F(REJECTENVELOPEEXCEPTIONCODE, rt::Text<20>) \
  F(REJECTENVELOPEEXCEPTIONTEXT, rt::Text<80>) \
  F(REJECTREFERENCE, rt::Text<20>)             \
  F(REJECTEXAMINERCONTACT, rt::Text<80>)       \
  F(REJECTEXAMINERCOMMENT, rt::Text<250>)      \
  F(DATE, int32_t)                             \
  F(TIME, int32_t)                             \
  F(TOADDRESS, rt::Text<100>)                  \
  F(SUBJECT, rt::Text<255>)                    \
  F(SENDOUTGOINGEMAIL, uint8_t)                \
  F(EMAILBODYTEXT, rt::Memo<64000>)            \
  F(MESSAGEOFTHEDAY, rt::Memo<50000>)          \
  F(USERMEMO, rt::Memo<10000>)                 \
  F(SENTEMAILTEXT, rt::Memo<10000>)            \
  F(RECEIVEDEMAILHEADERS, rt::Memo<10000>)     \
  F(BODYTEXTBLOB, rt::Blob)

#define TQ_EF_LOG_TRANS_KEYS(K)                                                   \
  K(BYEF_LOG_TRANSID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "EF_LOG_TRANSID")         \
  K(BYEF_LOG_HEADERID, rt::KEY_DUP | rt::KEY_NOCASE, "EF_LOG_HEADERID DATE TIME") \
  K(ENVELOPENUMBERKEY, rt::KEY_DUP, "ENVELOPENUMBER")                             \
  K(ENVDATETIMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "ENVELOPENUMBER DATE TIME")     \
  K(SENDOUTGOINGEMAILKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SENDOUTGOINGEMAIL DATE TIME")

TQ_RECORD(EF_LOG_TRANS_RECORD, TQ_EF_LOG_TRANS_FIELDS, TQ_EF_LOG_TRANS_KEYS)

TQ_TABLE(EF_LOG_TRANS, EFLTRAN, EF_LOG_TRANS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "EF_LogTR.tps", .password = rt::PasswordKind::Data)
