#pragma once
// SUBSCRIPTION: the practice-wide settings, one record read as the first in
// file order.
#include "dictionary/table_frame.h"

#define TQ_SUBSCRIPTION_FIELDS(F)            \
  F(OWN_PWRD, rt::Text<20>)                  \
  F(COMPANIESHOUSEURL, rt::Text<255>)        \
  F(EFILESERVERMASTERPASSWORD, rt::Text<20>) \
  F(USEOWNXMLACCOUNT, uint8_t)               \
  F(XMLUSERID, rt::Text<50>)                 \
  F(XMLPASSWORD, rt::Text<50>)               \
  F(XMLLASTINSTRUCTIONID, int32_t)           \
  F(DEFAULT_CREATEEVENTS, uint8_t)           \
  F(DEFAULT_SAVEREPORTS, uint8_t)            \
  F(ENABLEEXPORTTOOZL, uint8_t)              \
  F(ENABLESYNCIN, uint8_t)                   \
  F(ENABLESYNCOUT, uint8_t)                  \
  F(SYNCININTERVAL, int32_t)                 \
  F(ENABLESYNCINMEMBERS, uint8_t)            \
  F(ENABLESYNCOUTMEMBERS, uint8_t)           \
  F(ENABLESYNCINDIRECTORS, uint8_t)          \
  F(ENABLESYNCOUTDIRECTORS, uint8_t)         \
  F(EF_LASTENVNO, int32_t)                   \
  F(APPDATECRITICALPERIOD, int32_t)          \
  F(DONTPROMPTTOBACKUP, uint8_t)

#define TQ_SUBSCRIPTION_KEYS(K)

TQ_RECORD(SUBSCRIPTION_RECORD, TQ_SUBSCRIPTION_FIELDS, TQ_SUBSCRIPTION_KEYS)

TQ_TABLE(SUBSCRIPTION, SUB, SUBSCRIPTION_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "SUBSCRIP",
         .password = rt::PasswordKind::Data, .encrypted = true)
