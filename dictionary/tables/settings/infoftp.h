#pragma once
// INFOFTP: an FTP server, folder and account for service messages, with the last
// message identifier and a passive-mode flag.
#include "dictionary/table_frame.h"

#define TQ_INFOFTP_FIELDS(TQ_F)  \
  TQ_F(FTPSERVER, rt::Text<200>) \
  TQ_F(LASTID, int32_t)          \
  TQ_F(USERNAME, rt::Text<200>)  \
  TQ_F(PASSWORD, rt::Text<200>)  \
  TQ_F(PASSIVEMODE, uint8_t)     \
  TQ_F(FTP_FOLDER, rt::Text<200>)

#define TQ_INFOFTP_KEYS(TQ_K)

TQ_RECORD(INFOFTP_RECORD, TQ_INFOFTP_FIELDS, TQ_INFOFTP_KEYS)

TQ_TABLE(INFOFTP, INFFTP, INFOFTP_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "infoftp.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
