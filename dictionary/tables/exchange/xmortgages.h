#pragma once
// XMORTGAGES: layout of a charge (MORTGAGES), with the memos as text columns.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMORTGAGES_FIELDS(F)            \
  F(COMPANYID, int32_t)                    \
  F(ID, int32_t)                           \
  F(DATE, rt::Text<10>)                    \
  F(SHORTDESCRIPTION, rt::Text<100>)       \
  F(AMOUNT, rt::Text<1000>)                \
  F(DATEDISCHARGE, rt::Text<20>)           \
  F(COHOUSEREG_CREATION, rt::Text<10>)     \
  F(COHOUSEREG_SATISFACTION, rt::Text<10>) \
  F(PROPERTYPARTICULARS, rt::Text<1000>)   \
  F(MORTAGEESDETAILS, rt::Text<1000>)      \
  F(REMARKS, rt::Text<1000>)               \
  F(S1, rt::Text<100>)                     \
  F(S2, rt::Text<100>)                     \
  F(S3, rt::Text<100>)                     \
  F(M1, rt::Text<1000>)                    \
  F(M2, rt::Text<1000>)

#define TQ_XMORTGAGES_KEYS(K)

TQ_RECORD(XMORTGAGES_RECORD, TQ_XMORTGAGES_FIELDS, TQ_XMORTGAGES_KEYS)

TQ_TABLE(XMORTGAGES, XMOR, XMORTGAGES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMORTGAGES>)
