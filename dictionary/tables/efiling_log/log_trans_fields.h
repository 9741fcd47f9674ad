/*
 * Lets EF_LOG_TRANS and EF_ARCHIVE_TRANS expand the same 26 fields and five keys. The rejection
 * text capacity is taken as an argument: EF_LOG_TRANS passes 4000 and EF_ARCHIVE_TRANS 200, so
 * REJECTTEXT becomes rt::Text<4000> in one and rt::Text<200> in the other. Because REJECTTEXT sits
 * in the middle of the list, the offsets of every later field also differ between the two records.
 * TQ_TRANS_KEYS takes no argument, so the key lists are identical.
 */
#pragma once
// The fields and keys of the e-filing log transactions, live and archived, in
// the current layout and the older one the conversion program reads; the
// tables differ only in the length of the rejection text.
#define TQ_EF_TRANS_FIELDS(TQ_F, REJECTTEXT_LENGTH) \
  TQ_F(EF_LOG_TRANSID, int32_t)                     \
  TQ_F(EF_LOG_HEADERID, int32_t)                    \
  TQ_F(ENVELOPENUMBER, int32_t)                     \
  TQ_F(CH_XML_TRANSACTIONID, rt::Text<32>)          \
  TQ_F(FORMNUMBER, rt::Text<20>)                    \
  TQ_F(TYPEENTRY, rt::Text<100>)                    \
  TQ_F(DOCPROCESSINGSTATUS, int32_t)                \
  TQ_F(REJECTCODE, rt::Text<20>)                    \
  TQ_F(REJECTTEXT, rt::Text<REJECTTEXT_LENGTH>)     \
  TQ_F(REJECTDATAITERATION, int32_t)                \
  TQ_F(REJECTENVELOPEEXCEPTIONCODE, rt::Text<20>)   \
  TQ_F(REJECTENVELOPEEXCEPTIONTEXT, rt::Text<80>)   \
  TQ_F(REJECTREFERENCE, rt::Text<20>)               \
  TQ_F(REJECTEXAMINERCONTACT, rt::Text<80>)         \
  TQ_F(REJECTEXAMINERCOMMENT, rt::Text<250>)        \
  TQ_F(DATE, int32_t)                               \
  TQ_F(TIME, int32_t)                               \
  TQ_F(TOADDRESS, rt::Text<100>)                    \
  TQ_F(SUBJECT, rt::Text<255>)                      \
  TQ_F(SENDOUTGOINGEMAIL, uint8_t)                  \
  TQ_F(EMAILBODYTEXT, rt::Memo<64000>)              \
  TQ_F(MESSAGEOFTHEDAY, rt::Memo<50000>)            \
  TQ_F(USERMEMO, rt::Memo<10000>)                   \
  TQ_F(SENTEMAILTEXT, rt::Memo<10000>)              \
  TQ_F(RECEIVEDEMAILHEADERS, rt::Memo<10000>)       \
  TQ_F(BODYTEXTBLOB, rt::Blob)

// BYEF_LOG_HEADERID gathers one instruction's transactions in date and time order. Unlike the
// header table, ENVELOPENUMBERKEY allows duplicates, since one envelope can have several
// transactions. SENDOUTGOINGEMAILKEY leads with the send flag, so entries with the flag set sort
// together, oldest first.
#define TQ_EF_TRANS_KEYS(TQ_K)                                                            \
  TQ_K(BYEF_LOG_TRANSID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "EF_LOG_TRANSID")              \
  TQ_K(BYEF_LOG_HEADERID, rt::KEY_DUP | rt::KEY_NOCASE, "EF_LOG_HEADERID DATE TIME")      \
  TQ_K(ENVELOPENUMBERKEY, rt::KEY_DUP, "ENVELOPENUMBER")                                  \
  TQ_K(ENVDATETIMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "ENVELOPENUMBER DATE TIME")          \
  TQ_K(SENDOUTGOINGEMAILKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SENDOUTGOINGEMAIL DATE TIME")
