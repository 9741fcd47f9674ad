/*
 * Declares the live e-filing log header table in the indexed file EF_Log.tps under the data
 * password, and a second table over the same declaration. The fields are written out in full here.
 * Besides the runs kept in log_header_fields.h, the list has MEMBER_COMPANYID, OCT09EMAILREJECTED,
 * ARSHARECLASSZERO and the two build-number fields. TQ_RECORD turns the list into the record type.
 * TQ_TABLE declares EF_LOG_HEADER with buffer EFL, and TQ_ALIAS derives ALIAS_EF_LOG_HEADER from
 * EF_LOG_HEADER_DECL with its own buffer A_EFL. Both tables therefore share one record type and
 * one field and key layout.
 */
#pragma once
// EF_LOG_HEADER: the e-filing log: one record per instruction; alias
// ALIAS_EF_LOG_HEADER (A_EFL) over the same file.
#include "dictionary/table_frame.h"

// The macro parameter is named F here rather than TQ_F; it is passed TQ_FIELD_SPEC_ in the same
// way. The notes are block comments so they survive the line continuations. Through TextLikeType,
// each rt::Memo<N> gets length N: for example EMAILBODYTEXT gets 64000 and USERMEMO 10000.
// BODYTEXTBLOB gets length 0. Memo and Blob fields, like text, are reached through TextAccess
// rather than read in place. The layout lists 42 fields in this order.
#define TQ_EF_LOG_HEADER_FIELDS(F)                                                                   \
  F(EF_LOG_HEADERID, int32_t)                                                                        \
  F(COMPANYID, int32_t)                                                                              \
  F(COMPANYNAME, rt::Text<160>)                                                                      \
  F(DIRECTORID, int32_t)                                                                             \
  F(MEMBER_COMPANYID, rt::Text<20>)                                                                  \
  F(COMMSTESTPRESENTERID, int32_t)                                                                   \
  F(PRESENTERAUTHCODE, rt::Text<11>)                                                                 \
  F(EFILEMETHOD, rt::Text<5>)                                                                        \
  F(ENVELOPENUMBER, int32_t)                                                                         \
  F(CH_XML_SUBMISSIONTRANSACTIONID, rt::Text<32>)                                                    \
  F(FORMNUMBER, rt::Text<20>)                                                                        \
  F(FORMDATE, int32_t)                                                                               \
  F(FORMREFERENCE, rt::Text<100>)                                                                    \
  F(FILINGSTATUS, rt::Text<50>)                                                                      \
  F(CONSENTRYACTION, uint8_t)                      /* 1 while an instruction waits on the client's authority (Awaiting Authority / Not Authorised) */ \
  F(DATECREATED, int32_t)                          /* shown as "Date:" */                            \
  F(TIMECREATED, int32_t)                          /* shown as "Time:" */                            \
  F(DATESUBMITTED, int32_t)                                                                          \
  F(TIMESUBMITTED, int32_t)                                                                          \
  F(DATEACCEPTED, int32_t)                                                                           \
  F(TIMEACCEPTED, int32_t)                                                                           \
  F(FROMADDRESS, rt::Text<100>)                    /* shown as "From:" */                            \
  F(TOADDRESS, rt::Text<100>)                                                                        \
  F(SUBJECT, rt::Text<255>)                                                                          \
  F(MANUALLYCREATED, uint8_t)                                                                        \
  F(HIDDEN, uint8_t)                                                                                 \
  F(OCT09EMAILREJECTED, uint8_t)                                                                     \
  F(ATTACHMENTCHECKSUM, uint32_t)                  /* shown as "CRC Checksum:" */                    \
  F(ATTACHMENTPASSWORD, rt::Text<20>)                                                                \
  F(PDF_FILENAME, rt::Text<255>)                                                                     \
  F(CHANGECOMPANYARDATE, uint8_t)                                                                    \
  F(ARDATE, int32_t)                                                                                 \
  F(ARDATENEXT, int32_t)                                                                             \
  F(ARSHARECLASSZERO, uint8_t)                                                                       \
  F(GENERATEDBYBUILDNO, rt::Text<20>)                                                                \
  F(SUBMITTEDBYBUILDNO, rt::Text<20>)                                                                \
  F(USERMEMO, rt::Memo<10000>)                                                                       \
  F(OTHEREMAILTEXT, rt::Memo<50000>)                                                                 \
  F(EMAILBODYTEXT, rt::Memo<64000>)                                                                  \
  F(DETAILSOFINSTRUCTION, rt::Memo<20000>)                                                           \
  F(RECEIVEDEMAILHEADERS, rt::Memo<10000>)                                                           \
  F(BODYTEXTBLOB, rt::Blob)

// Thirteen keys. BYEF_LOG_HEADERID is the primary key, and ENVELOPENUMBERKEY is declared unique,
// so it is the one secondary key that rejects duplicate values. The others allow duplicates and
// sort by their components left to right. For example, COMPANYIDKEY orders a company's
// instructions by date created, then time created, then envelope number. CONSENTRYACTIONKEY puts a
// company's entries with the flag set apart from those without it.
#define TQ_EF_LOG_HEADER_KEYS(K)                                                                  \
  K(BYEF_LOG_HEADERID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "EF_LOG_HEADERID")                       \
  K(ENVELOPENUMBERKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ENVELOPENUMBER")                         \
  K(FILINGSTATUSENVELOPEKEY, rt::KEY_DUP, "FILINGSTATUS ENVELOPENUMBER")                          \
  K(COMPANYIDKEY, rt::KEY_DUP, "COMPANYID DATECREATED TIMECREATED ENVELOPENUMBER")                \
  K(DATETIMECREATEDENVKEY, rt::KEY_DUP, "DATECREATED TIMECREATED ENVELOPENUMBER")                 \
  K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID DATECREATED TIMECREATED")            \
  K(MEMBERCOMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID DATECREATED TIMECREATED") \
  K(COMPANYFILINGSTATUSKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILINGSTATUS")               \
  K(DATETIMESUBMITTEDENVKEY, rt::KEY_DUP, "DATESUBMITTED TIMESUBMITTED ENVELOPENUMBER")           \
  K(DATETIMEACCEPTEDENVKEY, rt::KEY_DUP, "DATEACCEPTED TIMEACCEPTED ENVELOPENUMBER")              \
  K(CONSENTRYACTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID CONSENTRYACTION")                \
  K(FORMNOENVKEY, rt::KEY_DUP, "FORMNUMBER ENVELOPENUMBER")                                       \
  K(ENVELOPEDATETIMEKEY, rt::KEY_DUP, "ENVELOPENUMBER DATESUBMITTED TIMESUBMITTED")

// TQ_ALIAS below names EF_LOG_HEADER_DECL, which the TQ_TABLE line before it provides. The alias
// therefore has to follow the base table.
TQ_RECORD(EF_LOG_HEADER_RECORD, TQ_EF_LOG_HEADER_FIELDS, TQ_EF_LOG_HEADER_KEYS)

TQ_TABLE(EF_LOG_HEADER, EFL, EF_LOG_HEADER_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "EF_Log.tps",
         .password = rt::PasswordKind::Data)
TQ_ALIAS(ALIAS_EF_LOG_HEADER, A_EFL, EF_LOG_HEADER, EF_LOG_HEADER_RECORD)
