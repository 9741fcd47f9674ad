#pragma once
// XPRESENTERS: layout of a presenter (PRESENTERS).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XPRESENTERS_FIELDS(F)          \
  F(ID, int32_t)                          \
  F(NAME, rt::Text<50>)                   \
  F(TRADE, rt::Text<35>)                  \
  F(ADD1, rt::Text<40>)                   \
  F(ADD2, rt::Text<40>)                   \
  F(ADD3, rt::Text<40>)                   \
  F(POSTCODE, rt::Text<20>)               \
  F(TELEPHONE, rt::Text<20>)              \
  F(FAX, rt::Text<20>)                    \
  F(DX_NUMBER, rt::Text<35>)              \
  F(DX_EXCHANGE, rt::Text<35>)            \
  F(EFILE_ACCOUNT, rt::Text<20>)          \
  F(EFILE_EMAIL, rt::Text<50>)            \
  F(DESCRIPTION, rt::Text<20>)            \
  F(LOGOFILE, rt::Text<100>)              \
  F(EMAIL_FOOTER, rt::Text<2000>)         \
  F(CHEF_PRESENTERID, rt::Text<20>)       \
  F(CHEF_AUTHCODE, rt::Text<20>)          \
  F(CHEF_SMTP_USERNAME, rt::Text<50>)     \
  F(CHEF_SMTP_PASSWORD, rt::Text<50>)     \
  F(CHEF_SMTP_SERVER, rt::Text<100>)      \
  F(CHEF_SMTP_PORT, int16_t)              \
  F(CHEF_SMTP_FROMEMAIL, rt::Text<50>)    \
  F(CHEF_POP3_EMAILADDRESS, rt::Text<50>) \
  F(CHEF_POP3_USERNAME, rt::Text<50>)     \
  F(CHEF_POP3_PASSWORD, rt::Text<50>)     \
  F(CHEF_POP3_SERVER, rt::Text<100>)      \
  F(CHEF_POP3_PORT, int16_t)              \
  F(CHEF_PIN, rt::Text<20>)               \
  F(EFILEMETHOD, rt::Text<2>)             \
  F(EFILEUSEOWNPOPSETTINGS, uint8_t)      \
  F(EFILEUSEOWNSMTPSETTINGS, uint8_t)     \
  F(EFILEUSESMTP587PORT, uint8_t)         \
  F(COUNTRY, rt::Text<50>)                \
  F(COUNTRYISO, rt::Text<10>)             \
  F(COMMENT, rt::Text<50>)

#define TQ_XPRESENTERS_KEYS(K)

TQ_RECORD(XPRESENTERS_RECORD, TQ_XPRESENTERS_FIELDS, TQ_XPRESENTERS_KEYS)

TQ_TABLE(XPRESENTERS, XPRE, XPRESENTERS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXPRESENTERS>)
