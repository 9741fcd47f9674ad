#pragma once
// ARSHARES: annual return work file: issued shares per class (number, value,
// currency).
#include "dictionary/table_frame.h"

#define TQ_ARSHARES_FIELDS(TQ_F) \
  TQ_F(CLASS, rt::Text<50>)      \
  TQ_F(NUMBER, rt::Dec<15,0>)    \
  TQ_F(VALUE, rt::Dec<11,2>)     \
  TQ_F(CURRENCY, rt::Text<3>)

#define TQ_ARSHARES_KEYS(TQ_K) \
  TQ_K(CLASSKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CLASS")

TQ_RECORD(ARSHARES_RECORD, TQ_ARSHARES_FIELDS, TQ_ARSHARES_KEYS)

TQ_TABLE(ARSHARES, ARS, ARSHARES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARSHAR8>)
