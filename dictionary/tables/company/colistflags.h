#pragma once
// COLISTFLAGS: per company, the flags that the Company List shows as icons: the
// authority-to-file state (CLF:CONSENTRY) and the filing-actions-due flag
// (CLF:FILINGACTION); rebuilt by the functions library.
#include "dictionary/table_frame.h"

#define TQ_COLISTFLAGS_FIELDS(TQ_F)                                \
  TQ_F(COMPANYID, int32_t)                                         \
  TQ_F(CONSENTRY, uint8_t)     /* authority to file outstanding */ \
  TQ_F(FILINGACTION, uint8_t)  /* 1 = the company has at least one filing-action reminder */

#define TQ_COLISTFLAGS_KEYS(TQ_K) \
  TQ_K(BYCOMPANYID, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID")

TQ_RECORD(COLISTFLAGS_RECORD, TQ_COLISTFLAGS_FIELDS, TQ_COLISTFLAGS_KEYS)

TQ_TABLE(COLISTFLAGS, CLF, COLISTFLAGS_RECORD, .kind = rt::StorageKind::Memory, .fileName = "colistfl.tps")
