/*
 * Lists 36 columns of a presenter, builds XPRESENTERS_RECORD with no keys, and declares a Csv
 * table under the XPRE prefix, named through nameIn<tq::XXPRESENTERS>.
 */
#pragma once
// XPRESENTERS: layout of a presenter (PRESENTERS).
#include "dictionary/table_frame.h"

// CHEF_SMTP_PORT and CHEF_POP3_PORT are int16_t, so they hold -32768 to 32767, and a port such as
// 587 fits. The three EFILEUSE columns are uint8_t, EFILEMETHOD is two-character text, and
// EMAIL_FOOTER is the widest column at rt::Text<2000>. ADD1 to ADD3 are rt::Text<40>, narrower
// than the rt::Text<50> address lines of XMEMBERS.
#define TQ_XPRESENTERS_FIELDS(TQ_F)          \
  TQ_F(ID, int32_t)                          \
  TQ_F(NAME, rt::Text<50>)                   \
  TQ_F(TRADE, rt::Text<35>)                  \
  TQ_F(ADD1, rt::Text<40>)                   \
  TQ_F(ADD2, rt::Text<40>)                   \
  TQ_F(ADD3, rt::Text<40>)                   \
  TQ_F(POSTCODE, rt::Text<20>)               \
  TQ_F(TELEPHONE, rt::Text<20>)              \
  TQ_F(FAX, rt::Text<20>)                    \
  TQ_F(DX_NUMBER, rt::Text<35>)              \
  TQ_F(DX_EXCHANGE, rt::Text<35>)            \
  TQ_F(EFILE_ACCOUNT, rt::Text<20>)          \
  TQ_F(EFILE_EMAIL, rt::Text<50>)            \
  TQ_F(DESCRIPTION, rt::Text<20>)            \
  TQ_F(LOGOFILE, rt::Text<100>)              \
  TQ_F(EMAIL_FOOTER, rt::Text<2000>)         \
  TQ_F(CHEF_PRESENTERID, rt::Text<20>)       \
  TQ_F(CHEF_AUTHCODE, rt::Text<20>)          \
  TQ_F(CHEF_SMTP_USERNAME, rt::Text<50>)     \
  TQ_F(CHEF_SMTP_PASSWORD, rt::Text<50>)     \
  TQ_F(CHEF_SMTP_SERVER, rt::Text<100>)      \
  TQ_F(CHEF_SMTP_PORT, int16_t)              \
  TQ_F(CHEF_SMTP_FROMEMAIL, rt::Text<50>)    \
  TQ_F(CHEF_POP3_EMAILADDRESS, rt::Text<50>) \
  TQ_F(CHEF_POP3_USERNAME, rt::Text<50>)     \
  TQ_F(CHEF_POP3_PASSWORD, rt::Text<50>)     \
  TQ_F(CHEF_POP3_SERVER, rt::Text<100>)      \
  TQ_F(CHEF_POP3_PORT, int16_t)              \
  TQ_F(CHEF_PIN, rt::Text<20>)               \
  TQ_F(EFILEMETHOD, rt::Text<2>)             \
  TQ_F(EFILEUSEOWNPOPSETTINGS, uint8_t)      \
  TQ_F(EFILEUSEOWNSMTPSETTINGS, uint8_t)     \
  TQ_F(EFILEUSESMTP587PORT, uint8_t)         \
  TQ_F(COUNTRY, rt::Text<50>)                \
  TQ_F(COUNTRYISO, rt::Text<10>)             \
  TQ_F(COMMENT, rt::Text<50>)

// Expands to nothing, so ID is not declared as a key.
#define TQ_XPRESENTERS_KEYS(TQ_K)

TQ_RECORD(XPRESENTERS_RECORD, TQ_XPRESENTERS_FIELDS, TQ_XPRESENTERS_KEYS)

TQ_TABLE(XPRESENTERS, XPRE, XPRESENTERS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXPRESENTERS>)
