#pragma once
// Runs of fields that the e-filing log header and its archive share, in the
// current layout and the older one the conversion program reads; each table
// lists them in its own order with the fields only it has between them.

// The instruction and whom it is for.
#define TQ_EF_HEADER_IDENTITY_FIELDS(TQ_F) \
  TQ_F(EF_LOG_HEADERID, int32_t)           \
  TQ_F(COMPANYID, int32_t)                 \
  TQ_F(COMPANYNAME, rt::Text<160>)         \
  TQ_F(DIRECTORID, int32_t)

// The submission: presenter, envelope, form, status, dates and the e-mail.
// CONSENTRYACTION: 1 while an instruction waits on the client's authority (Awaiting Authority /
// Not Authorised).
// DATECREATED: shown as "Date:".
// TIMECREATED: shown as "Time:".
// FROMADDRESS: shown as "From:".
#define TQ_EF_HEADER_SUBMISSION_FIELDS(TQ_F)         \
  TQ_F(COMMSTESTPRESENTERID, int32_t)                \
  TQ_F(PRESENTERAUTHCODE, rt::Text<11>)              \
  TQ_F(EFILEMETHOD, rt::Text<5>)                     \
  TQ_F(ENVELOPENUMBER, int32_t)                      \
  TQ_F(CH_XML_SUBMISSIONTRANSACTIONID, rt::Text<32>) \
  TQ_F(FORMNUMBER, rt::Text<20>)                     \
  TQ_F(FORMDATE, int32_t)                            \
  TQ_F(FORMREFERENCE, rt::Text<100>)                 \
  TQ_F(FILINGSTATUS, rt::Text<50>)                   \
  TQ_F(CONSENTRYACTION, uint8_t)                     \
  TQ_F(DATECREATED, int32_t)                         \
  TQ_F(TIMECREATED, int32_t)                         \
  TQ_F(DATESUBMITTED, int32_t)                       \
  TQ_F(TIMESUBMITTED, int32_t)                       \
  TQ_F(DATEACCEPTED, int32_t)                        \
  TQ_F(TIMEACCEPTED, int32_t)                        \
  TQ_F(FROMADDRESS, rt::Text<100>)                   \
  TQ_F(TOADDRESS, rt::Text<100>)                     \
  TQ_F(SUBJECT, rt::Text<255>)                       \
  TQ_F(MANUALLYCREATED, uint8_t)                     \
  TQ_F(HIDDEN, uint8_t)

// The attachment and the annual return dates.
// ATTACHMENTCHECKSUM: shown as "CRC Checksum:".
#define TQ_EF_HEADER_ATTACHMENT_FIELDS(TQ_F) \
  TQ_F(ATTACHMENTCHECKSUM, uint32_t)         \
  TQ_F(ATTACHMENTPASSWORD, rt::Text<20>)     \
  TQ_F(PDF_FILENAME, rt::Text<255>)          \
  TQ_F(CHANGECOMPANYARDATE, uint8_t)         \
  TQ_F(ARDATE, int32_t)                      \
  TQ_F(ARDATENEXT, int32_t)

// The texts kept with the instruction.
#define TQ_EF_HEADER_MEMO_FIELDS(TQ_F)        \
  TQ_F(USERMEMO, rt::Memo<10000>)             \
  TQ_F(OTHEREMAILTEXT, rt::Memo<50000>)       \
  TQ_F(EMAILBODYTEXT, rt::Memo<64000>)        \
  TQ_F(DETAILSOFINSTRUCTION, rt::Memo<20000>) \
  TQ_F(RECEIVEDEMAILHEADERS, rt::Memo<10000>) \
  TQ_F(BODYTEXTBLOB, rt::Blob)
