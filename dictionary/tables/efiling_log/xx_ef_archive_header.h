/*
 * Declares the archived e-filing log headers in the indexed file xx_ArchiveEF_Log.tps under the
 * data password, with buffer XXEFA. createWhenMissing is turned off, where Storage defaults it to
 * true. The fields and keys are written out here. They match the live header's names but not its
 * order, so the layout's offsets follow this list, not EF_LOG_HEADER's.
 */
#pragma once
// XX_EF_ARCHIVE_HEADER: the archived e-filing log headers in the older layout read
// by the conversion program.
#include "dictionary/table_frame.h"

// There are 38 fields. MEMBER_COMPANYID, ARSHARECLASSZERO and the two build-number fields are
// absent, and OCT09EMAILREJECTED comes after ARDATENEXT rather than after HIDDEN. The memo and
// blob fields close the list with the same capacities as the live header.
#define TQ_XX_EF_ARCHIVE_HEADER_FIELDS(F)         \
  F(EF_LOG_HEADERID, int32_t)                     \
  F(COMPANYID, int32_t)                           \
  F(COMPANYNAME, rt::Text<160>)                   \
  F(DIRECTORID, int32_t)                          \
  F(COMMSTESTPRESENTERID, int32_t)                \
  F(PRESENTERAUTHCODE, rt::Text<11>)              \
  F(EFILEMETHOD, rt::Text<5>)                     \
  F(ENVELOPENUMBER, int32_t)                      \
  F(CH_XML_SUBMISSIONTRANSACTIONID, rt::Text<32>) \
  F(FORMNUMBER, rt::Text<20>)                     \
  F(FORMDATE, int32_t)                            \
  F(FORMREFERENCE, rt::Text<100>)                 \
  F(FILINGSTATUS, rt::Text<50>)                   \
  F(CONSENTRYACTION, uint8_t)                     \
  F(DATECREATED, int32_t)                         \
  F(TIMECREATED, int32_t)                         \
  F(DATESUBMITTED, int32_t)                       \
  F(TIMESUBMITTED, int32_t)                       \
  F(DATEACCEPTED, int32_t)                        \
  F(TIMEACCEPTED, int32_t)                        \
  F(FROMADDRESS, rt::Text<100>)                   \
  F(TOADDRESS, rt::Text<100>)                     \
  F(SUBJECT, rt::Text<255>)                       \
  F(MANUALLYCREATED, uint8_t)                     \
  F(HIDDEN, uint8_t)                              \
  F(ATTACHMENTCHECKSUM, uint32_t)                 \
  F(ATTACHMENTPASSWORD, rt::Text<20>)             \
  F(PDF_FILENAME, rt::Text<255>)                  \
  F(CHANGECOMPANYARDATE, uint8_t)                 \
  F(ARDATE, int32_t)                              \
  F(ARDATENEXT, int32_t)                          \
  F(OCT09EMAILREJECTED, uint8_t)                  \
  F(USERMEMO, rt::Memo<10000>)                    \
  F(OTHEREMAILTEXT, rt::Memo<50000>)              \
  F(EMAILBODYTEXT, rt::Memo<64000>)               \
  F(DETAILSOFINSTRUCTION, rt::Memo<20000>)        \
  F(RECEIVEDEMAILHEADERS, rt::Memo<10000>)        \
  F(BODYTEXTBLOB, rt::Blob)

// There are twelve keys: MEMBERCOMPANYIDKEY is absent. COMPANYIDKEY here sorts by company,
// envelope, date and time, whereas the live header sorts by company, date, time and envelope.
// Every other key has the same components and flags as the live table.
#define TQ_XX_EF_ARCHIVE_HEADER_KEYS(K)                                                 \
  K(BYEF_LOG_HEADERID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "EF_LOG_HEADERID")             \
  K(ENVELOPENUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ENVELOPENUMBER")               \
  K(FILINGSTATUSENVELOPEKEY, rt::KEY_DUP, "FILINGSTATUS ENVELOPENUMBER")                \
  K(COMPANYIDKEY, rt::KEY_DUP, "COMPANYID ENVELOPENUMBER DATECREATED TIMECREATED")      \
  K(DATETIMECREATEDENVKEY, rt::KEY_DUP, "DATECREATED TIMECREATED ENVELOPENUMBER")       \
  K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID DATECREATED TIMECREATED")  \
  K(COMPANYFILINGSTATUSKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILINGSTATUS")     \
  K(DATETIMESUBMITTEDENVKEY, rt::KEY_DUP, "DATESUBMITTED TIMESUBMITTED ENVELOPENUMBER") \
  K(DATETIMEACCEPTEDENVKEY, rt::KEY_DUP, "DATEACCEPTED TIMEACCEPTED ENVELOPENUMBER")    \
  K(CONSENTRYACTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID CONSENTRYACTION")      \
  K(FORMNOENVKEY, rt::KEY_DUP, "FORMNUMBER ENVELOPENUMBER")                             \
  K(ENVELOPEDATETIMEKEY, rt::KEY_DUP, "ENVELOPENUMBER DATESUBMITTED TIMESUBMITTED")

// Expands the list into XX_EF_ARCHIVE_HEADER_RECORD, a record type separate from
// EF_LOG_HEADER_RECORD.
TQ_RECORD(XX_EF_ARCHIVE_HEADER_RECORD, TQ_XX_EF_ARCHIVE_HEADER_FIELDS, TQ_XX_EF_ARCHIVE_HEADER_KEYS)

TQ_TABLE(XX_EF_ARCHIVE_HEADER, XXEFA, XX_EF_ARCHIVE_HEADER_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "xx_ArchiveEF_Log.tps", .password = rt::PasswordKind::Data, .createWhenMissing = false)
