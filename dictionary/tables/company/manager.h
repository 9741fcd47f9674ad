#pragma once
// MANAGER: the client managers met in the company records (the values of COM:T3),
// one record per name.
#include "dictionary/table_frame.h"

#define TQ_MANAGER_FIELDS(TQ_F) \
  TQ_F(MANAGER, rt::Text<20>)

#define TQ_MANAGER_KEYS(TQ_K) \
  TQ_K(MANAGERKEY, rt::KEY_UNIQUE, "MANAGER")

TQ_RECORD(MANAGER_RECORD, TQ_MANAGER_FIELDS, TQ_MANAGER_KEYS)

TQ_SHARED_TABLE(MANAGER, MAN, MANAGER_RECORD, .kind = rt::StorageKind::Memory, .fileName = "MANAGER",
                .perThread = false)
