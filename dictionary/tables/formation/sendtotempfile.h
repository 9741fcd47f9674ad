#pragma once
// SENDTOTEMPFILE: e-mail server and FTP account settings (server, port, sender,
// FTP server, user, password, folder, port and active or passive mode).
#include "dictionary/table_frame.h"

#define TQ_SENDTOTEMPFILE_FIELDS(TQ_F) \
  TQ_F(EMAILSERVER, rt::Text<80>)      \
  TQ_F(EMAILPORT, uint16_t)            \
  TQ_F(EMAILFROM, rt::Text<255>)       \
  TQ_F(FTP_SERVER, rt::Text<255>)      \
  TQ_F(FTP_USER, rt::Text<255>)        \
  TQ_F(FTP_PASSWORD, rt::Text<255>)    \
  TQ_F(FTP_DIR, rt::Text<255>)         \
  TQ_F(FTP_PORT, int32_t)              \
  TQ_F(ACTIVEORPASSIVE, uint8_t)

#define TQ_SENDTOTEMPFILE_KEYS(TQ_K)

TQ_RECORD(SENDTOTEMPFILE_RECORD, TQ_SENDTOTEMPFILE_FIELDS, TQ_SENDTOTEMPFILE_KEYS)

TQ_TABLE(SENDTOTEMPFILE, SEN2TMP, SENDTOTEMPFILE_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "SENDTOTE")
