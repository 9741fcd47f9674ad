#pragma once
// XSI_CODE: the 2007 SIC codes with their group and description, in the comma-
// separated layout of "SICodes2007.csv".
#include "dictionary/table_frame.h"

#define TQ_XSI_CODE_FIELDS(TQ_F) \
  TQ_F(SICODE, rt::Text<20>)     \
  TQ_F(GROUP, rt::Text<255>)     \
  TQ_F(DESCRIPTION, rt::Text<255>)

#define TQ_XSI_CODE_KEYS(TQ_K)

TQ_RECORD(XSI_CODE_RECORD, TQ_XSI_CODE_FIELDS, TQ_XSI_CODE_KEYS)

TQ_TABLE(XSI_CODE, XSIC, XSI_CODE_RECORD, .kind = rt::StorageKind::Csv, .fileName = "SICodes2007.csv",
         .createWhenMissing = false)
