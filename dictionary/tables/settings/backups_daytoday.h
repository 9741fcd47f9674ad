#pragma once
// BACKUPS_DAYTODAY: in-memory list of the day-to-day backup archives found (date,
// time, file name), newest first.
#include "dictionary/table_frame.h"

#define TQ_BACKUPS_DAYTODAY_FIELDS(TQ_F) \
  TQ_F(DATE, int32_t)                    \
  TQ_F(TIME, int32_t)                    \
  TQ_F(FILENAME, rt::Text<255>)

#define TQ_BACKUPS_DAYTODAY_KEYS(TQ_K) \
  TQ_K(BYDATETIME, rt::KEY_DUP | rt::KEY_NOCASE, "-DATE -TIME")

TQ_RECORD(BACKUPS_DAYTODAY_RECORD, TQ_BACKUPS_DAYTODAY_FIELDS, TQ_BACKUPS_DAYTODAY_KEYS)

TQ_TABLE(BACKUPS_DAYTODAY, BAC, BACKUPS_DAYTODAY_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "Backups_daytoday.tps")
