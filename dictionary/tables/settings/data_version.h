#pragma once
// DATA_VERSION: history of the data folder's versions, one record per conversion:
// version number, date and time updated, computer and user name, comments; written
// by the conversion program.
#include "dictionary/table_frame.h"

#define TQ_DATA_VERSION_FIELDS(TQ_F) \
  TQ_F(VERSION_NUMBER, rt::Text<20>) \
  TQ_F(DATE_UPDATED, int32_t)        \
  TQ_F(TIME_UPDATED, int32_t)        \
  TQ_F(MACHINENAME, rt::Text<100>)   \
  TQ_F(USERNAME, rt::Text<100>)      \
  TQ_F(COMMENTS, rt::Text<100>)

#define TQ_DATA_VERSION_KEYS(TQ_K)

TQ_RECORD(DATA_VERSION_RECORD, TQ_DATA_VERSION_FIELDS, TQ_DATA_VERSION_KEYS)

TQ_TABLE(DATA_VERSION, DAT, DATA_VERSION_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "Data_ver.tps")
