#pragma once
// BACKUPS_INSTALLER: in-memory list of the backup folders left by installations
// and conversions (date, time, folder name).
#include "dictionary/table_frame.h"

#define TQ_BACKUPS_INSTALLER_FIELDS(TQ_F) \
  TQ_F(DATE, int32_t)                     \
  TQ_F(TIME, int32_t)                     \
  TQ_F(FOLDERNAME, rt::Text<255>)

#define TQ_BACKUPS_INSTALLER_KEYS(TQ_K)                         \
  TQ_K(BYDATETIME, rt::KEY_DUP | rt::KEY_NOCASE, "-DATE -TIME") \
  TQ_K(BYASCENDINGFOLDERNAME, rt::KEY_DUP | rt::KEY_NOCASE, "FOLDERNAME")

TQ_RECORD(BACKUPS_INSTALLER_RECORD, TQ_BACKUPS_INSTALLER_FIELDS, TQ_BACKUPS_INSTALLER_KEYS)

TQ_TABLE(BACKUPS_INSTALLER, BACINST, BACKUPS_INSTALLER_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "Backups_installer.tps")
