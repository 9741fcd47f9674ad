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

#define TQ_PRESENTERS_FIELDS(TQ_F)                                                                  \
  TQ_F(ID, int32_t)                                                                                 \
  TQ_F(NAME, rt::Text<50>)                                                                          \
  TQ_F(COMMENT, rt::Text<50>)                                                                       \
  TQ_F(TRADE, rt::Text<35>)                    /* shown as "Description:" */                        \
  TQ_F(ADD1, rt::Text<70>)                     /* shown as "Address:" */                            \
  TQ_F(ADD2, rt::Text<40>)                     /* shown as "Post Town:" */                          \
  TQ_F(ADD3, rt::Text<40>)                     /* shown as "County/Region:" */                      \
  TQ_F(POSTCODE, rt::Text<20>)                                                                      \
  TQ_F(COUNTRY, rt::Text<50>)                                                                       \
  TQ_F(COUNTRYISO, rt::Text<10>)                                                                    \
  TQ_F(TELEPHONE, rt::Text<20>)                                                                     \
  TQ_F(FAX, rt::Text<20>)                                                                           \
  TQ_F(EMAIL, rt::Text<50>)                                                                         \
  TQ_F(DX_NUMBER, rt::Text<20>)                                                                     \
  TQ_F(DX_EXCHANGE, rt::Text<35>)                                                                   \
  TQ_F(EFILE_ACCOUNT, rt::Text<20>)                                                                 \
  TQ_F(EFILE_EMAIL, rt::Text<50>)                                                                   \
  TQ_F(DESCRIPTION, rt::Text<20>)                                                                   \
  TQ_F(LOGOFILE, rt::Text<100>)                                                                     \
  TQ_F(EMAIL_FOOTER, rt::Text<2000>)                                                                \
  TQ_F(CHEF_PRESENTERID, rt::Text<32>)                                                              \
  TQ_F(CHEF_AUTHCODE, rt::Text<32>)                                                                 \
  TQ_F(CHEF_PIN, rt::Text<20>)                 /* shown as "Optional PIN:" */                       \
  TQ_F(CHEF_SMTP_USERNAME, rt::Text<50>)                                                            \
  TQ_F(CHEF_SMTP_PASSWORD, rt::Text<50>)                                                            \
  TQ_F(CHEF_SMTP_SERVER, rt::Text<100>)                                                             \
  TQ_F(CHEF_SMTP_PORT, int16_t)                                                                     \
  TQ_F(CHEF_SMTP_SSL, uint8_t)                                                                      \
  TQ_F(CHEF_SMTP_FROMEMAIL, rt::Text<50>)                                                           \
  TQ_F(CHEF_POP3_USERNAME, rt::Text<50>)                                                            \
  TQ_F(CHEF_POP3_PASSWORD, rt::Text<50>)       /* shown as "Password:" */                           \
  TQ_F(CHEF_POP3_SERVER, rt::Text<100>)                                                             \
  TQ_F(CHEF_POP3_PORT, int16_t)                                                                     \
  TQ_F(CHEF_POP3_SSL, uint8_t)                                                                      \
  TQ_F(CHEF_CC_EMAIL, rt::Text<50>)            /* shown as "Copy outgoing emails to (optional):" */ \
  TQ_F(EFILEMETHOD, rt::Text<2>)                                                                    \
  TQ_F(EFILEUSEOWNPOPSETTINGS, uint8_t)                                                             \
  TQ_F(EFILEUSEOWNSMTPSETTINGS, uint8_t)                                                            \
  TQ_F(EFILEUSESMTP587PORT, uint8_t)                                                                \
  TQ_F(USEDEFAULTAUTHEMAILBODY, uint8_t)                                                            \
  TQ_F(AUTHEMAILBODY, rt::Text<10000>)                                                              \
  TQ_F(ASKFORAUTHORITY, uint8_t)                                                                    \
  TQ_F(DATELAST_GETSUBMISSIONSTATUS, int32_t)  /* shown as "Date:" */                               \
  TQ_F(TIMELAST_GETSUBMISSIONSTATUS, int32_t)  /* shown as "Time:" */                               \
  TQ_F(USECONSENTRY, uint8_t)                                                                       \
  TQ_F(CSQ_EMAILADDRESS, rt::Text<50>)                                                              \
  TQ_F(AUTHACKEMAILBODY, rt::Memo<10000>)                                                           \
  TQ_F(REJECTACKEMAILBODY, rt::Memo<10000>)                                                         \
  TQ_F(IGNOREACKEMAILBODY, rt::Memo<10000>)

#define TQ_PRESENTERS_KEYS(TQ_K)                     \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID") \
  TQ_K(NAMEKEY, rt::KEY_DUP, "NAME")

TQ_RECORD(PRESENTERS_RECORD, TQ_PRESENTERS_FIELDS, TQ_PRESENTERS_KEYS)

TQ_TABLE(PRESENTERS, PRE, PRESENTERS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "presente.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
