#pragma once
// ENVELOPENO: a text file whose single line holds the last envelope number
// ("CHEF_env.txt" in the data folder).
#include "dictionary/table_frame.h"

#define TQ_ENVELOPENO_FIELDS(TQ_F) \
  TQ_F(CHEF_LASTENVELOPENUMBER, rt::Text<20>)

#define TQ_ENVELOPENO_KEYS(TQ_K)

TQ_RECORD(ENVELOPENO_RECORD, TQ_ENVELOPENO_FIELDS, TQ_ENVELOPENO_KEYS)

TQ_TABLE(ENVELOPENO, ENV, ENVELOPENO_RECORD, .kind = rt::StorageKind::Text, .fileName = "CHEF_env.txt")
