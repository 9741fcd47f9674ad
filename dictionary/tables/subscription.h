/*
 * Declares the practice-wide settings record and registers it as the indexed table SUBSCRIPTION,
 * prefix SUB. Unlike the work tables, it is stored under the fixed file name SUBSCRIP rather than
 * a name taken from a FIL entry, and it is marked encrypted with a data password.
 */
#pragma once
// SUBSCRIPTION: the practice-wide settings, one record read as the first in
// file order.
#include "dictionary/table_frame.h"

// Each TQ_F entry is a field name and its C++ type, expanded in the listed order; the single-byte
// entries are uint8_t and the counters and intervals int32_t.
#define TQ_SUBSCRIPTION_FIELDS(TQ_F)            \
  TQ_F(OWN_PWRD, rt::Text<20>)                  \
  TQ_F(COMPANIESHOUSEURL, rt::Text<255>)        \
  TQ_F(EFILESERVERMASTERPASSWORD, rt::Text<20>) \
  TQ_F(USEOWNXMLACCOUNT, uint8_t)               \
  TQ_F(XMLUSERID, rt::Text<50>)                 \
  TQ_F(XMLPASSWORD, rt::Text<50>)               \
  TQ_F(XMLLASTINSTRUCTIONID, int32_t)           \
  TQ_F(DEFAULT_CREATEEVENTS, uint8_t)           \
  TQ_F(DEFAULT_SAVEREPORTS, uint8_t)            \
  TQ_F(ENABLEEXPORTTOOZL, uint8_t)              \
  TQ_F(ENABLESYNCIN, uint8_t)                   \
  TQ_F(ENABLESYNCOUT, uint8_t)                  \
  TQ_F(SYNCININTERVAL, int32_t)                 \
  TQ_F(ENABLESYNCINMEMBERS, uint8_t)            \
  TQ_F(ENABLESYNCOUTMEMBERS, uint8_t)           \
  TQ_F(ENABLESYNCINDIRECTORS, uint8_t)          \
  TQ_F(ENABLESYNCOUTDIRECTORS, uint8_t)         \
  TQ_F(EF_LASTENVNO, int32_t)                   \
  TQ_F(APPDATECRITICALPERIOD, int32_t)          \
  TQ_F(DONTPROMPTTOBACKUP, uint8_t)

// The key list expands to nothing, so this table declares no key.
#define TQ_SUBSCRIPTION_KEYS(TQ_K)

TQ_RECORD(SUBSCRIPTION_RECORD, TQ_SUBSCRIPTION_FIELDS, TQ_SUBSCRIPTION_KEYS)

TQ_TABLE(SUBSCRIPTION, SUB, SUBSCRIPTION_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "SUBSCRIP",
         .password = rt::PasswordKind::Data, .encrypted = true)
