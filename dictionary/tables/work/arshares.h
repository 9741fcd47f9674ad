#pragma once
// ARSHARES: annual return work file: issued shares per class (number, value,
// currency).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_ARSHARES_FIELDS(F) \
  F(CLASS, rt::Text<50>)      \
  F(NUMBER, rt::Dec<15,0>)    \
  F(VALUE, rt::Dec<11,2>)     \
  F(CURRENCY, rt::Text<3>)

#define TQ_ARSHARES_KEYS(K) \
  K(CLASSKEY, rt::KEY_DUP | rt::KEY_NOCASE, "CLASS")

TQ_RECORD(ARSHARES_RECORD, TQ_ARSHARES_FIELDS, TQ_ARSHARES_KEYS)

TQ_TABLE(ARSHARES, ARS, ARSHARES_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::ARSHAR8>)
