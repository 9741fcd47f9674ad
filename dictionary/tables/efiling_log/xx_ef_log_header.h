/*
 * Declares XXEFL, an indexed table over xx_EF_Log.tps, by writing one field list and one key list
 * as macros, passing both to TQ_RECORD and then binding the record to the file through TQ_TABLE.
 * The field list is applied to whatever per-field macro it is given, so every expansion sees the
 * same names and types in the same order. Keys refer to fields only by name, inside their strings.
 */
#pragma once
// XX_EF_LOG_HEADER: the e-filing log header in the older layout that the
// conversion program reads and converts: the fields, memos and blob of
// EF_LOG_HEADER without EFL:MEMBER_COMPANYID.
#include "dictionary/table_frame.h"

// Each entry is TQ_F(name, type). Dates and times are int32_t pairs such as DATECREATED and
// TIMECREATED, flags are uint8_t, and the long texts are memos sized from 10000 to 64000 plus one
// blob. Renaming or retyping an entry changes every expansion of this list, and any key string
// that names that field has to change with it.
#define TQ_XX_EF_LOG_HEADER_FIELDS(TQ_F)             \
  TQ_F(EF_LOG_HEADERID, int32_t)                     \
  TQ_F(COMPANYID, int32_t)                           \
  TQ_F(COMPANYNAME, rt::Text<160>)                   \
  TQ_F(DIRECTORID, int32_t)                          \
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
  TQ_F(HIDDEN, uint8_t)                              \
  TQ_F(OCT09EMAILREJECTED, uint8_t)                  \
  TQ_F(ATTACHMENTCHECKSUM, uint32_t)                 \
  TQ_F(ATTACHMENTPASSWORD, rt::Text<20>)             \
  TQ_F(PDF_FILENAME, rt::Text<255>)                  \
  TQ_F(CHANGECOMPANYARDATE, uint8_t)                 \
  TQ_F(ARDATE, int32_t)                              \
  TQ_F(ARDATENEXT, int32_t)                          \
  TQ_F(ARSHARECLASSZERO, uint8_t)                    \
  TQ_F(GENERATEDBYBUILDNO, rt::Text<20>)             \
  TQ_F(SUBMITTEDBYBUILDNO, rt::Text<20>)             \
  TQ_F(USERMEMO, rt::Memo<10000>)                    \
  TQ_F(OTHEREMAILTEXT, rt::Memo<50000>)              \
  TQ_F(EMAILBODYTEXT, rt::Memo<64000>)               \
  TQ_F(DETAILSOFINSTRUCTION, rt::Memo<20000>)        \
  TQ_F(RECEIVEDEMAILHEADERS, rt::Memo<10000>)        \
  TQ_F(BODYTEXTBLOB, rt::Blob)

// Each entry is TQ_K(name, flags, fields), where the fields are a space-separated list of TQ_F
// names inside a string that the compiler does not check against the field list. BYEF_LOG_HEADERID
// is the primary key and ENVELOPENUMBERKEY is flagged unique; all the others are KEY_DUP. Several
// keys end with ENVELOPENUMBER, so headers with equal dates and times still have a fixed order.
// For example, COMPANYIDKEY orders one company's headers by creation date, then time, then
// envelope number.
#define TQ_XX_EF_LOG_HEADER_KEYS(TQ_K)                                                     \
  TQ_K(BYEF_LOG_HEADERID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "EF_LOG_HEADERID")             \
  TQ_K(ENVELOPENUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ENVELOPENUMBER")               \
  TQ_K(FILINGSTATUSENVELOPEKEY, rt::KEY_DUP, "FILINGSTATUS ENVELOPENUMBER")                \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP, "COMPANYID DATECREATED TIMECREATED ENVELOPENUMBER")      \
  TQ_K(DATETIMECREATEDENVKEY, rt::KEY_DUP, "DATECREATED TIMECREATED ENVELOPENUMBER")       \
  TQ_K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID DATECREATED TIMECREATED")  \
  TQ_K(COMPANYFILINGSTATUSKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILINGSTATUS")     \
  TQ_K(DATETIMESUBMITTEDENVKEY, rt::KEY_DUP, "DATESUBMITTED TIMESUBMITTED ENVELOPENUMBER") \
  TQ_K(DATETIMEACCEPTEDENVKEY, rt::KEY_DUP, "DATEACCEPTED TIMEACCEPTED ENVELOPENUMBER")    \
  TQ_K(CONSENTRYACTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID CONSENTRYACTION")      \
  TQ_K(FORMNOENVKEY, rt::KEY_DUP, "FORMNUMBER ENVELOPENUMBER")                             \
  TQ_K(ENVELOPEDATETIMEKEY, rt::KEY_DUP, "ENVELOPENUMBER DATESUBMITTED TIMESUBMITTED")

// The two list macros are passed by name and are not followed by parentheses, so they are not
// expanded here and TQ_RECORD can apply them with its own field and key macros.
TQ_RECORD(XX_EF_LOG_HEADER_RECORD, TQ_XX_EF_LOG_HEADER_FIELDS, TQ_XX_EF_LOG_HEADER_KEYS)

TQ_TABLE(XX_EF_LOG_HEADER, XXEFL, XX_EF_LOG_HEADER_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "xx_EF_Log.tps", .password = rt::PasswordKind::Data, .createWhenMissing = false)
