#pragma once
// CONTACTS: the edition's contact and branding record (one record), supplied
// with the edition and never created when missing.
#include "dictionary/table_frame.h"

#define TQ_CONTACTS_FIELDS(F)                    \
  F(EMAIL, rt::Text<100>)                        \
  F(NAME_SALES, rt::Text<100>)                   \
  F(NAME_SUPPORT, rt::Text<100>)                 \
  F(WEB, rt::Text<100>)                          \
  F(TELEPHONE_SALES, rt::Text<100>)              \
  F(TELEPHONE_SUPPORT, rt::Text<100>)            \
  F(FAX, rt::Text<100>)                          \
  F(ADDRESS, rt::Text<100>)                      \
  F(COM1, rt::Text<100>)                         \
  F(COM2, rt::Text<100>)                         \
  F(COM3, rt::Text<100>)                         \
  F(COM4, rt::Text<100>)                         \
  F(EMAIL_SUPPORT, rt::Text<100>)                \
  F(ABOUT_DISTRIBUTORNAME, rt::Text<100>)        \
  F(ABOUT_CONTACTINFO, rt::Text<100>)            \
  F(PRODUCTNAME, rt::Text<100>)                  \
  F(PRODUCTNAME_FORMS, rt::Text<100>)            \
  F(PRODUCTNAME_EXCHANGE, rt::Text<100>)         \
  F(VATNUMBER, rt::Text<20>)                     \
  F(DOCUMENTSMODULEDISABLED, uint8_t)            \
  F(LODGEPOINTDISABLED, uint8_t)                 \
  F(ECORPATIONSDISABLED_URL, rt::Text<100>)      \
  F(VERSIONOFFSET, rt::Dec<7,2>)                 \
  F(TASKPANEL_BACKGROUND, int32_t)               \
  F(TASKPANEL_GRADIENT_FROM, int32_t)            \
  F(TASKPANEL_GRADIENT_TO, int32_t)              \
  F(TASKPANEL_HEADER_TEXT, int32_t)              \
  F(TASKPANEL_HEADER_TEXTHOVER, int32_t)         \
  F(TASKPANEL_HEADER_BACKGROUND, int32_t)        \
  F(TASKPANEL_HEADERGRADIENT_FROM, int32_t)      \
  F(TASKPANEL_HEADERGRADIENT_TO, int32_t)        \
  F(TASKPANEL_HIHEADER_TEXT, int32_t)            \
  F(TASKPANEL_HIHEADER_TEXTHOVER, int32_t)       \
  F(TASKPANEL_HIHEADER_BACKGROUND, int32_t)      \
  F(TASKPANEL_HIHEADERGRADIENT_FROM, int32_t)    \
  F(TASKPANEL_HIHEADERGRADIENT_TO, int32_t)      \
  F(TASKPANEL_TASKS_TEXT, int32_t)               \
  F(TASKPANEL_TASKS_DISABLED, int32_t)           \
  F(TASKPANEL_TASKS_BACKGROUND, int32_t)         \
  F(UPDATE_URL, rt::Text<255>)                   \
  F(FORMS_NOTAVAILABLE_FOLDERURL, rt::Text<255>) \
  F(CHEF_EMAIL_SUFFIX, rt::Text<20>)             \
  F(CHEF_MAILBOXPREFIX, rt::Text<100>)           \
  F(CHEF_MAILBOXPASSWORDPREFIX, rt::Text<20>)    \
  F(CHEF_SMTP_SERVER, rt::Text<100>)             \
  F(CHEF_SMTP_PORT, int16_t)                     \
  F(CHEF_POP3_SERVER, rt::Text<100>)             \
  F(CHEF_POP3_PORT, int16_t)                     \
  F(ENABLESYNCIN, uint8_t)                       \
  F(ENABLESYNCOUT, uint8_t)                      \
  F(ENABLESYNCIN_DIR, uint8_t)                   \
  F(ENABLESYNCOUT_DIR, uint8_t)                  \
  F(ENABLESYNCIN_MEM, uint8_t)                   \
  F(ENABLESYNCOUT_MEM, uint8_t)

#define TQ_CONTACTS_KEYS(K)

TQ_RECORD(CONTACTS_RECORD, TQ_CONTACTS_FIELDS, TQ_CONTACTS_KEYS)

TQ_TABLE(CONTACTS, CON, CONTACTS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "Contacts.tps",
         .password = rt::PasswordKind::Data, .encrypted = true, .createWhenMissing = false)
