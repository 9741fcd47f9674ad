/*
 * Declares CONTACTS as the indexed file Contacts.tps, with 54 fields and no keys, encrypted and
 * opened with the data password, which declare turns into tq::ownerPassword. TQ_RECORD builds the
 * record type from the field list below and TQ_TABLE its declaration. createWhenMissing is
 * switched off, where Storage defaults it to true.
 */
#pragma once
// CONTACTS: the edition's contact and branding record (one record), supplied
// with the edition and never created when missing.
#include "dictionary/table_frame.h"

// The layout lists the fields in this order, each with its member offset. The TASKPANEL entries
// are 32-bit integers, the *DISABLED and ENABLESYNC* entries single bytes, and the two ports
// 16-bit; all of these are read in place. VERSIONOFFSET is rt::Dec<7,2>, which FieldType maps to a
// decimal of 7 digits and 2 places, reached through rt::Decimal. Each rt::Text<N> gets length N:
// 20 for VATNUMBER, CHEF_EMAIL_SUFFIX and CHEF_MAILBOXPASSWORDPREFIX, 255 for the two URLs, and
// 100 for the rest.
#define TQ_CONTACTS_FIELDS(TQ_F)                    \
  TQ_F(EMAIL, rt::Text<100>)                        \
  TQ_F(NAME_SALES, rt::Text<100>)                   \
  TQ_F(NAME_SUPPORT, rt::Text<100>)                 \
  TQ_F(WEB, rt::Text<100>)                          \
  TQ_F(TELEPHONE_SALES, rt::Text<100>)              \
  TQ_F(TELEPHONE_SUPPORT, rt::Text<100>)            \
  TQ_F(FAX, rt::Text<100>)                          \
  TQ_F(ADDRESS, rt::Text<100>)                      \
  TQ_F(COM1, rt::Text<100>)                         \
  TQ_F(COM2, rt::Text<100>)                         \
  TQ_F(COM3, rt::Text<100>)                         \
  TQ_F(COM4, rt::Text<100>)                         \
  TQ_F(EMAIL_SUPPORT, rt::Text<100>)                \
  TQ_F(ABOUT_DISTRIBUTORNAME, rt::Text<100>)        \
  TQ_F(ABOUT_CONTACTINFO, rt::Text<100>)            \
  TQ_F(PRODUCTNAME, rt::Text<100>)                  \
  TQ_F(PRODUCTNAME_FORMS, rt::Text<100>)            \
  TQ_F(PRODUCTNAME_EXCHANGE, rt::Text<100>)         \
  TQ_F(VATNUMBER, rt::Text<20>)                     \
  TQ_F(DOCUMENTSMODULEDISABLED, uint8_t)            \
  TQ_F(LODGEPOINTDISABLED, uint8_t)                 \
  TQ_F(ECORPATIONSDISABLED_URL, rt::Text<100>)      \
  TQ_F(VERSIONOFFSET, rt::Dec<7,2>)                 \
  TQ_F(TASKPANEL_BACKGROUND, int32_t)               \
  TQ_F(TASKPANEL_GRADIENT_FROM, int32_t)            \
  TQ_F(TASKPANEL_GRADIENT_TO, int32_t)              \
  TQ_F(TASKPANEL_HEADER_TEXT, int32_t)              \
  TQ_F(TASKPANEL_HEADER_TEXTHOVER, int32_t)         \
  TQ_F(TASKPANEL_HEADER_BACKGROUND, int32_t)        \
  TQ_F(TASKPANEL_HEADERGRADIENT_FROM, int32_t)      \
  TQ_F(TASKPANEL_HEADERGRADIENT_TO, int32_t)        \
  TQ_F(TASKPANEL_HIHEADER_TEXT, int32_t)            \
  TQ_F(TASKPANEL_HIHEADER_TEXTHOVER, int32_t)       \
  TQ_F(TASKPANEL_HIHEADER_BACKGROUND, int32_t)      \
  TQ_F(TASKPANEL_HIHEADERGRADIENT_FROM, int32_t)    \
  TQ_F(TASKPANEL_HIHEADERGRADIENT_TO, int32_t)      \
  TQ_F(TASKPANEL_TASKS_TEXT, int32_t)               \
  TQ_F(TASKPANEL_TASKS_DISABLED, int32_t)           \
  TQ_F(TASKPANEL_TASKS_BACKGROUND, int32_t)         \
  TQ_F(UPDATE_URL, rt::Text<255>)                   \
  TQ_F(FORMS_NOTAVAILABLE_FOLDERURL, rt::Text<255>) \
  TQ_F(CHEF_EMAIL_SUFFIX, rt::Text<20>)             \
  TQ_F(CHEF_MAILBOXPREFIX, rt::Text<100>)           \
  TQ_F(CHEF_MAILBOXPASSWORDPREFIX, rt::Text<20>)    \
  TQ_F(CHEF_SMTP_SERVER, rt::Text<100>)             \
  TQ_F(CHEF_SMTP_PORT, int16_t)                     \
  TQ_F(CHEF_POP3_SERVER, rt::Text<100>)             \
  TQ_F(CHEF_POP3_PORT, int16_t)                     \
  TQ_F(ENABLESYNCIN, uint8_t)                       \
  TQ_F(ENABLESYNCOUT, uint8_t)                      \
  TQ_F(ENABLESYNCIN_DIR, uint8_t)                   \
  TQ_F(ENABLESYNCOUT_DIR, uint8_t)                  \
  TQ_F(ENABLESYNCIN_MEM, uint8_t)                   \
  TQ_F(ENABLESYNCOUT_MEM, uint8_t)

// No keys: the layout's key table keeps just its terminator, so its key count is zero.
#define TQ_CONTACTS_KEYS(TQ_K)

// In the defining file, the record named here becomes the buffer that the CON prefix refers to,
// one per thread.
TQ_RECORD(CONTACTS_RECORD, TQ_CONTACTS_FIELDS, TQ_CONTACTS_KEYS)

TQ_TABLE(CONTACTS, CON, CONTACTS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "Contacts.tps",
         .password = rt::PasswordKind::Data, .encrypted = true, .createWhenMissing = false)
