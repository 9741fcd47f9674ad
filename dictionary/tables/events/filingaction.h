/*
 * Keeps reminders of filings still to be made, one record per change, in the encrypted indexed
 * file filingaction.tps. Two tables reach the file: FILINGACTION and ALIAS_FILINGACTION, both
 * built on FILINGACTION_RECORD. Each reminder carries its company, references to a person,
 * director or member, the form number, when it was created and when it falls due. The FORM288C_
 * and FORMCH_09_ fields describe the change and earlier values, and LINKID_STRING groups reminders
 * raised by one change for several companies. Sixteen keys find reminders by identifier, by party
 * alone or party with form, by date or by link.
 */
#pragma once
// FILINGACTION: filing-action reminders: one record per change that is still to be
// filed with Companies House; alias ALIAS_FILINGACTION (A_FIA) over the same file.
#include "dictionary/table_frame.h"

// Party references are text of up to 250 characters, while DIRECTORID is a number, so a director's
// reminders can be found either by BYDIRECTORUNIQUEREF or by BYDIRECTORID. The
// FORM288C_NAMECHANGE_OLD fields hold the name as it stood before the change. The FORM288C_ and
// FORMCH_09_ fields typed uint8_t take one byte each for a kind of change.
#define TQ_FILINGACTION_FIELDS(TQ_F)                                                                 \
  TQ_F(FILINGACTIONID, int32_t)                                                                      \
  TQ_F(COMPANYREGNO, rt::Text<20>)                      /* registration number of the company (set on every reminder) */ \
  TQ_F(COMPANYNAME, rt::Text<50>)                                                                    \
  TQ_F(PERSONUNIQUEREF, rt::Text<250>)                                                               \
  TQ_F(PERSONFILEDAS, rt::Text<250>)                                                                 \
  TQ_F(DIRECTORUNIQUEREF, rt::Text<250>)                                                             \
  TQ_F(DIRECTORID, int32_t)                                                                          \
  TQ_F(MEMBERUNIQUEREF, rt::Text<250>)                  /* unique reference of the member (LLP members) */ \
  TQ_F(FORMNO, rt::Text<20>)                                                                         \
  TQ_F(DATE, int32_t)                                   /* shown as "Reminder Created on:" */        \
  TQ_F(TIME, int32_t)                                                                                \
  TQ_F(EVENTDATE, int32_t)                              /* day the action falls due (annual return: the next made-up-to date) */ \
  TQ_F(FORM225_OLDACREFDATE, int32_t)                                                                \
  TQ_F(FORM288C_NAMECHANGE, uint8_t)                                                                 \
  TQ_F(FORM288C_NAMECHANGE_OLDTITLE, rt::Text<20>)                                                   \
  TQ_F(FORM288C_NAMECHANGE_OLDFORENAME, rt::Text<260>)                                               \
  TQ_F(FORM288C_NAMECHANGE_OLDSURNAME, rt::Text<260>)                                                \
  TQ_F(FORM288C_NAMECHANGE_OLDHONOURS, rt::Text<50>)                                                 \
  TQ_F(FORM288C_ADDRESSCHANGE, uint8_t)                                                              \
  TQ_F(FORM288C_OTHERCHANGETYPE, rt::Text<20>)                                                       \
  TQ_F(FORM288C_OTHERCHANGE_OLDDOB, int32_t)                                                         \
  TQ_F(FORM288C_OTHERCHANGE_OTHERTEXT, rt::Text<100>)                                                \
  TQ_F(FORM288C_DATECHANGE, int32_t)                                                                 \
  TQ_F(LLP288C_STATUSCHANGE, uint8_t)                                                                \
  TQ_F(FORMCH_09_CHANGE_SERVICE_ADDRESS, uint8_t)                                                    \
  TQ_F(FORMCH_09_CHANGE_OCCUPATION, uint8_t)                                                         \
  TQ_F(FORMCH_09_CHANGE_NATIONALITY, uint8_t)                                                        \
  TQ_F(FORMCH_09_CHANGE_COUNTRYOFRESIDENCE, uint8_t)                                                 \
  TQ_F(FORMCH_09_CHANGE_EEA_PLACEREG, uint8_t)                                                       \
  TQ_F(FORMCH_09_CHANGE_EEA_REGNO, uint8_t)                                                          \
  TQ_F(FORMCH_09_CHANGE_EEA_LAWGOV, uint8_t)                                                         \
  TQ_F(FORMCH_09_CHANGE_EEA_LEGALFORM, uint8_t)                                                      \
  TQ_F(LINKID_STRING, rt::Text<100>)                    /* links the reminders of one change of particulars filed for several companies */ \
  TQ_F(CREATEDBYCONVERT, uint8_t)                       /* 1 = created by the data conversion program */ \
  TQ_F(NOTES, rt::Memo<5000>)

// Only BYFILINGACTIONID is primary, so each reminder needs a distinct FILINGACTIONID. The other
// fifteen keys allow duplicates, and all sixteen ignore case. Each party reference has one key on
// its own and one followed by FORMNO, so a caller can fetch every reminder for a party or only
// those for one form. BYEVENTDATE orders by due date, then company name, then form.
#define TQ_FILINGACTION_KEYS(TQ_K)                                                 \
  TQ_K(BYFILINGACTIONID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "FILINGACTIONID")       \
  TQ_K(BYCOMPANYREGNO, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYREGNO")               \
  TQ_K(BYCOMPANYFORMNO, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYREGNO FORMNO")       \
  TQ_K(BYCOMPANYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYNAME DATE TIME")       \
  TQ_K(BYPERSONUNIQUEREF, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONUNIQUEREF")         \
  TQ_K(BYPERSONFORMNO, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONUNIQUEREF FORMNO")     \
  TQ_K(BYPERSONFILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONFILEDAS DATE TIME")   \
  TQ_K(BYDIRECTORUNIQUEREF, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORUNIQUEREF")     \
  TQ_K(BYDIRECTORID, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID")                   \
  TQ_K(BYDIRECTORFORMNO, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORUNIQUEREF FORMNO") \
  TQ_K(BYMEMBERUNIQUEREF, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERUNIQUEREF")         \
  TQ_K(BYMEMBERFORMNO, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERUNIQUEREF FORMNO")     \
  TQ_K(BYDATETIME, rt::KEY_DUP | rt::KEY_NOCASE, "DATE TIME")                      \
  TQ_K(BYEVENTDATE, rt::KEY_DUP | rt::KEY_NOCASE, "EVENTDATE COMPANYNAME FORMNO")  \
  TQ_K(BYFORMNO, rt::KEY_DUP | rt::KEY_NOCASE, "FORMNO DATE TIME")                 \
  TQ_K(BYLINKID, rt::KEY_DUP | rt::KEY_NOCASE, "LINKID_STRING")

// The alias is declared with the same record type as FILINGACTION, so a field or key added above
// applies to both. It is given A_FIA where the main table is given FIA.
TQ_RECORD(FILINGACTION_RECORD, TQ_FILINGACTION_FIELDS, TQ_FILINGACTION_KEYS)

TQ_TABLE(FILINGACTION, FIA, FILINGACTION_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "filingaction.tps", .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_FILINGACTION, A_FIA, FILINGACTION, FILINGACTION_RECORD)
