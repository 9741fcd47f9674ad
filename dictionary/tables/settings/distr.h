#pragma once
// DISTR: two text labels that name the distributor of the installation
// ("distr.txt" in the data folder).
#include "dictionary/table_frame.h"

#define TQ_DISTR_FIELDS(TQ_F) \
  TQ_F(LABEL1, rt::Text<100>) \
  TQ_F(LABEL2, rt::Text<100>)

#define TQ_DISTR_KEYS(TQ_K)

TQ_RECORD(DISTR_RECORD, TQ_DISTR_FIELDS, TQ_DISTR_KEYS)

TQ_TABLE(DISTR, DIS, DISTR_RECORD, .kind = rt::StorageKind::Csv, .fileName = "distr.txt")
