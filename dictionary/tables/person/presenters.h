#pragma once
// PRESENTERS: presenters, the accounts in whose name forms are filed with
// Companies House: name, address, DX number and exchange, e-filing account and
// e-mail, description, logo file and e-mail footer; the gateway presenter
// identifier, authentication code and PIN (PRE:CHEF_PRESENTERID,
// PRE:CHEF_AUTHCODE, PRE:CHEF_PIN); the SMTP and POP3 accounts used for e-mail
// filing and acknowledgements; the e-filing method; the authority-to-file settings
// (PRE:USECONSENTRY, PRE:CSQ_EMAILADDRESS, PRE:ASKFORAUTHORITY,
// PRE:USEDEFAULTAUTHEMAILBODY, PRE:AUTHEMAILBODY) and the date and time of the
// last status request to the gateway; the memos hold the e-mail texts sent when a
// submission is acknowledged as accepted, rejected or ignored.
#include "dictionary/table_frame.h"

#define TQ_PRESENTERS_FIELDS(F)                                                                  \
  F(ID, int32_t)                                                                                 \
  F(NAME, rt::Text<50>)                                                                          \
  F(COMMENT, rt::Text<50>)                                                                       \
  F(TRADE, rt::Text<35>)                    /* shown as "Description:" */                        \
  F(ADD1, rt::Text<70>)                     /* shown as "Address:" */                            \
  F(ADD2, rt::Text<40>)                     /* shown as "Post Town:" */                          \
  F(ADD3, rt::Text<40>)                     /* shown as "County/Region:" */                      \
  F(POSTCODE, rt::Text<20>)                                                                      \
  F(COUNTRY, rt::Text<50>)                                                                       \
  F(COUNTRYISO, rt::Text<10>)                                                                    \
  F(TELEPHONE, rt::Text<20>)                                                                     \
  F(FAX, rt::Text<20>)                                                                           \
  F(EMAIL, rt::Text<50>)                                                                         \
  F(DX_NUMBER, rt::Text<20>)                                                                     \
  F(DX_EXCHANGE, rt::Text<35>)                                                                   \
  F(EFILE_ACCOUNT, rt::Text<20>)                                                                 \
  F(EFILE_EMAIL, rt::Text<50>)                                                                   \
  F(DESCRIPTION, rt::Text<20>)                                                                   \
  F(LOGOFILE, rt::Text<100>)                                                                     \
  F(EMAIL_FOOTER, rt::Text<2000>)                                                                \
  F(CHEF_PRESENTERID, rt::Text<32>)                                                              \
  F(CHEF_AUTHCODE, rt::Text<32>)                                                                 \
  F(CHEF_PIN, rt::Text<20>)                 /* shown as "Optional PIN:" */                       \
  F(CHEF_SMTP_USERNAME, rt::Text<50>)                                                            \
  F(CHEF_SMTP_PASSWORD, rt::Text<50>)                                                            \
  F(CHEF_SMTP_SERVER, rt::Text<100>)                                                             \
  F(CHEF_SMTP_PORT, int16_t)                                                                     \
  F(CHEF_SMTP_SSL, uint8_t)                                                                      \
  F(CHEF_SMTP_FROMEMAIL, rt::Text<50>)                                                           \
  F(CHEF_POP3_USERNAME, rt::Text<50>)                                                            \
  F(CHEF_POP3_PASSWORD, rt::Text<50>)       /* shown as "Password:" */                           \
  F(CHEF_POP3_SERVER, rt::Text<100>)                                                             \
  F(CHEF_POP3_PORT, int16_t)                                                                     \
  F(CHEF_POP3_SSL, uint8_t)                                                                      \
  F(CHEF_CC_EMAIL, rt::Text<50>)            /* shown as "Copy outgoing emails to (optional):" */ \
  F(EFILEMETHOD, rt::Text<2>)                                                                    \
  F(EFILEUSEOWNPOPSETTINGS, uint8_t)                                                             \
  F(EFILEUSEOWNSMTPSETTINGS, uint8_t)                                                            \
  F(EFILEUSESMTP587PORT, uint8_t)                                                                \
  F(USEDEFAULTAUTHEMAILBODY, uint8_t)                                                            \
  F(AUTHEMAILBODY, rt::Text<10000>)                                                              \
  F(ASKFORAUTHORITY, uint8_t)                                                                    \
  F(DATELAST_GETSUBMISSIONSTATUS, int32_t)  /* shown as "Date:" */                               \
  F(TIMELAST_GETSUBMISSIONSTATUS, int32_t)  /* shown as "Time:" */                               \
  F(USECONSENTRY, uint8_t)                                                                       \
  F(CSQ_EMAILADDRESS, rt::Text<50>)                                                              \
  F(AUTHACKEMAILBODY, rt::Memo<10000>)                                                           \
  F(REJECTACKEMAILBODY, rt::Memo<10000>)                                                         \
  F(IGNOREACKEMAILBODY, rt::Memo<10000>)

#define TQ_PRESENTERS_KEYS(K)                     \
  K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID") \
  K(NAMEKEY, rt::KEY_DUP, "NAME")

TQ_RECORD(PRESENTERS_RECORD, TQ_PRESENTERS_FIELDS, TQ_PRESENTERS_KEYS)

TQ_TABLE(PRESENTERS, PRE, PRESENTERS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "presente.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
