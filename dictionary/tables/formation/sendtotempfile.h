#pragma once
// SENDTOTEMPFILE: e-mail server and FTP account settings (server, port, sender,
// FTP server, user, password, folder, port and active or passive mode).
#include "dictionary/table_frame.h"

#define TQ_SENDTOTEMPFILE_FIELDS(F) \
  F(EMAILSERVER, rt::Text<80>)      \
  F(EMAILPORT, uint16_t)            \
  F(EMAILFROM, rt::Text<255>)       \
  F(FTP_SERVER, rt::Text<255>)      \
  F(FTP_USER, rt::Text<255>)        \
  F(FTP_PASSWORD, rt::Text<255>)    \
  F(FTP_DIR, rt::Text<255>)         \
  F(FTP_PORT, int32_t)              \
  F(ACTIVEORPASSIVE, uint8_t)

#define TQ_SENDTOTEMPFILE_KEYS(K)

TQ_RECORD(SENDTOTEMPFILE_RECORD, TQ_SENDTOTEMPFILE_FIELDS, TQ_SENDTOTEMPFILE_KEYS)

TQ_TABLE(SENDTOTEMPFILE, SEN2TMP, SENDTOTEMPFILE_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "SENDTOTE")
