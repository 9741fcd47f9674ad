#pragma once
// XSRCH_OPTIONS: comma-separated layout of the search options, with the fields of
// SRCH_OPTIONS.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XSRCH_OPTIONS_FIELDS(F) \
  F(DESCRIPTION, rt::Text<1000>)   \
  F(ID, int32_t)                   \
  F(CATEGORYID, int32_t)           \
  F(TITLE, rt::Text<100>)          \
  F(DEFAULTVALUE, int16_t)         \
  F(CANCHANGE, int16_t)            \
  F(PRICENET, rt::Dec<7,2>)        \
  F(PRICEVAT, rt::Dec<9,3>)        \
  F(MUSTCOMPLETE, int16_t)         \
  F(DISPLAYORDER, rt::Text<20>)    \
  F(TYPEINPUT, int16_t)

#define TQ_XSRCH_OPTIONS_KEYS(K)

TQ_RECORD(XSRCH_OPTIONS_RECORD, TQ_XSRCH_OPTIONS_FIELDS, TQ_XSRCH_OPTIONS_KEYS)

TQ_TABLE(XSRCH_OPTIONS, XSRCOPT, XSRCH_OPTIONS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::SRCH_OPTIONS>, .quote = '|')
