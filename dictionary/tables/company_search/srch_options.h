#pragma once
// SRCH_OPTIONS: company-search catalogue: options of each category with net price
// and VAT, default, whether it can be changed, whether it must be completed,
// display order, input type and an example to view.
#include "dictionary/table_frame.h"

#define TQ_SRCH_OPTIONS_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                  \
  TQ_F(CATEGORYID, int32_t)          \
  TQ_F(TITLE, rt::Text<100>)         \
  TQ_F(DEFAULTVALUE, int16_t)        \
  TQ_F(CANCHANGE, int16_t)           \
  TQ_F(PRICENET, rt::Dec<7,2>)       \
  TQ_F(PRICEVAT, rt::Dec<9,3>)       \
  TQ_F(MUSTCOMPLETE, int16_t)        \
  TQ_F(DISPLAYORDER, rt::Text<20>)   \
  TQ_F(TYPEINPUT, int16_t)           \
  TQ_F(VIEWEXAMPLE, rt::Text<200>)   \
  TQ_F(DESCRIPTION, rt::Memo<1000>)

#define TQ_SRCH_OPTIONS_KEYS(TQ_K)                   \
  TQ_K(TITLEKEY, rt::KEY_DUP, "TITLE")               \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID") \
  TQ_K(CATEGORYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CATEGORYID DISPLAYORDER TITLE")

TQ_RECORD(SRCH_OPTIONS_RECORD, TQ_SRCH_OPTIONS_FIELDS, TQ_SRCH_OPTIONS_KEYS)

TQ_TABLE(SRCH_OPTIONS, SRCOPT, SRCH_OPTIONS_RECORD, .kind = rt::StorageKind::Indexed,
         .fileName = "Srch_options.tps")
