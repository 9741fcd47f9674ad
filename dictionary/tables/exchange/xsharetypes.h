/*
 * Declares a seventeen-field record with an empty key list and binds it, as XSHARETYPES with
 * prefix XSHA, to CSV storage whose file name comes from tq::tables::nameIn instantiated with
 * tq::XXSHARETYPES.
 */
#pragma once
// XSHARETYPES: layout of a share class (SHARETYPES).
#include "dictionary/table_frame.h"

// Entries expand in the order written. SHARETYPEID and COMPANYID lead as int32_t, and RIGHTS and
// VOTINGRIGHTS are the two wide rt::Text<3500> columns.
#define TQ_XSHARETYPES_FIELDS(TQ_F)         \
  TQ_F(SHARETYPEID, int32_t)                \
  TQ_F(COMPANYID, int32_t)                  \
  TQ_F(DESCRIPTION, rt::Text<50>)           \
  TQ_F(AUTHORISED_CAPITAL, rt::Dec<15,2>)   \
  TQ_F(TYPE, rt::Text<20>)                  \
  TQ_F(DENOMINATION, rt::Text<20>)          \
  TQ_F(D_1, rt::Text<10>)                   \
  TQ_F(D_2, rt::Text<10>)                   \
  TQ_F(S_1, rt::Text<50>)                   \
  TQ_F(S_2, rt::Text<50>)                   \
  TQ_F(FORM42RESTRICTED, rt::Text<20>)      \
  TQ_F(FORM42TYPEOFSECURITIES, rt::Text<1>) \
  TQ_F(LASTDIVIDENDNUMBER, int32_t)         \
  TQ_F(RIGHTS, rt::Text<3500>)              \
  TQ_F(COMMENT, rt::Text<50>)               \
  TQ_F(VOTINGRIGHTS, rt::Text<3500>)        \
  TQ_F(ROUNDINGPLACES, uint8_t)

#define TQ_XSHARETYPES_KEYS(TQ_K)

TQ_RECORD(XSHARETYPES_RECORD, TQ_XSHARETYPES_FIELDS, TQ_XSHARETYPES_KEYS)

TQ_TABLE(XSHARETYPES, XSHA, XSHARETYPES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXSHARETYPES>)
