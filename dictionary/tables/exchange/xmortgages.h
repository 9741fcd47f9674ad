/*
 * Lists 16 columns of a charge, builds XMORTGAGES_RECORD with no keys, and declares a Csv table
 * under the XMOR prefix, named through nameIn<tq::XXMORTGAGES>.
 */
#pragma once
// XMORTGAGES: layout of a charge (MORTGAGES), with the memos as text columns.
#include "dictionary/table_frame.h"

// AMOUNT is free text of up to 1000 rather than a decimal. DATEDISCHARGE is rt::Text<20> while the
// other dates are rt::Text<10>. S1 to S3 and M1 and M2 have the same widths as in XDEBENTURES.
#define TQ_XMORTGAGES_FIELDS(TQ_F)            \
  TQ_F(COMPANYID, int32_t)                    \
  TQ_F(ID, int32_t)                           \
  TQ_F(DATE, rt::Text<10>)                    \
  TQ_F(SHORTDESCRIPTION, rt::Text<100>)       \
  TQ_F(AMOUNT, rt::Text<1000>)                \
  TQ_F(DATEDISCHARGE, rt::Text<20>)           \
  TQ_F(COHOUSEREG_CREATION, rt::Text<10>)     \
  TQ_F(COHOUSEREG_SATISFACTION, rt::Text<10>) \
  TQ_F(PROPERTYPARTICULARS, rt::Text<1000>)   \
  TQ_F(MORTAGEESDETAILS, rt::Text<1000>)      \
  TQ_F(REMARKS, rt::Text<1000>)               \
  TQ_F(S1, rt::Text<100>)                     \
  TQ_F(S2, rt::Text<100>)                     \
  TQ_F(S3, rt::Text<100>)                     \
  TQ_F(M1, rt::Text<1000>)                    \
  TQ_F(M2, rt::Text<1000>)

#define TQ_XMORTGAGES_KEYS(TQ_K)

TQ_RECORD(XMORTGAGES_RECORD, TQ_XMORTGAGES_FIELDS, TQ_XMORTGAGES_KEYS)

TQ_TABLE(XMORTGAGES, XMOR, XMORTGAGES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMORTGAGES>)
