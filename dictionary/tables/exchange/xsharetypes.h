#pragma once
// XSHARETYPES: layout of a share class (SHARETYPES).
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XSHARETYPES_FIELDS(F)         \
  F(SHARETYPEID, int32_t)                \
  F(COMPANYID, int32_t)                  \
  F(DESCRIPTION, rt::Text<50>)           \
  F(AUTHORISED_CAPITAL, rt::Dec<15,2>)   \
  F(TYPE, rt::Text<20>)                  \
  F(DENOMINATION, rt::Text<20>)          \
  F(D_1, rt::Text<10>)                   \
  F(D_2, rt::Text<10>)                   \
  F(S_1, rt::Text<50>)                   \
  F(S_2, rt::Text<50>)                   \
  F(FORM42RESTRICTED, rt::Text<20>)      \
  F(FORM42TYPEOFSECURITIES, rt::Text<1>) \
  F(LASTDIVIDENDNUMBER, int32_t)         \
  F(RIGHTS, rt::Text<3500>)              \
  F(COMMENT, rt::Text<50>)               \
  F(VOTINGRIGHTS, rt::Text<3500>)        \
  F(ROUNDINGPLACES, uint8_t)

#define TQ_XSHARETYPES_KEYS(K)

TQ_RECORD(XSHARETYPES_RECORD, TQ_XSHARETYPES_FIELDS, TQ_XSHARETYPES_KEYS)

TQ_TABLE(XSHARETYPES, XSHA, XSHARETYPES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXSHARETYPES>)
