/*
 * Options in a '|'-quoted CSV file whose name comes from nameIn<FIL::SRCH_OPTIONS>, with no keys
 * to search by.
 */
#pragma once
// XSRCH_OPTIONS: comma-separated layout of the search options, with the fields of
// SRCH_OPTIONS.
#include "dictionary/table_frame.h"

// Carries every SRCH_OPTIONS field except VIEWEXAMPLE. DESCRIPTION is moved to the front and held
// as Text<1000> instead of Memo<1000>; PRICEVAT keeps its three decimals.
#define TQ_XSRCH_OPTIONS_FIELDS(TQ_F) \
  TQ_F(DESCRIPTION, rt::Text<1000>)   \
  TQ_F(ID, int32_t)                   \
  TQ_F(CATEGORYID, int32_t)           \
  TQ_F(TITLE, rt::Text<100>)          \
  TQ_F(DEFAULTVALUE, int16_t)         \
  TQ_F(CANCHANGE, int16_t)            \
  TQ_F(PRICENET, rt::Dec<7,2>)        \
  TQ_F(PRICEVAT, rt::Dec<9,3>)        \
  TQ_F(MUSTCOMPLETE, int16_t)         \
  TQ_F(DISPLAYORDER, rt::Text<20>)    \
  TQ_F(TYPEINPUT, int16_t)

#define TQ_XSRCH_OPTIONS_KEYS(TQ_K)

TQ_RECORD(XSRCH_OPTIONS_RECORD, TQ_XSRCH_OPTIONS_FIELDS, TQ_XSRCH_OPTIONS_KEYS)

TQ_TABLE(XSRCH_OPTIONS, XSRCOPT, XSRCH_OPTIONS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::SRCH_OPTIONS>, .quote = '|')
