#pragma once
// XDIVI_WAIVERS: layout of a dividend waiver (DIVI_WAIVERS), with the columns
// XDIVW:WAVERTYPE and XDIVW:MONVALUE.
#include "dictionary/table_frame.h"

#define TQ_XDIVI_WAIVERS_FIELDS(TQ_F) \
  TQ_F(DIVIID, int32_t)               \
  TQ_F(MEMBER_CO_ID, rt::Text<20>)    \
  TQ_F(PERCENTAGE, rt::Dec<7,2>)      \
  TQ_F(WAVERTYPE, rt::Text<1>)        \
  TQ_F(MONVALUE, rt::Dec<11,2>)

#define TQ_XDIVI_WAIVERS_KEYS(TQ_K)

TQ_RECORD(XDIVI_WAIVERS_RECORD, TQ_XDIVI_WAIVERS_FIELDS, TQ_XDIVI_WAIVERS_KEYS)

TQ_TABLE(XDIVI_WAIVERS, XDIVW, XDIVI_WAIVERS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDIVIWAIVER>)
