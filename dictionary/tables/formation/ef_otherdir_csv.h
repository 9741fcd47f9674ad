/*
 * Lays out the CSV table of other directorships: one int32_t ID plus a company name and number per
 * row, no keys, and a file name looked up through nameIn<FIL::EF_OD> rather than fixed.
 */
#pragma once
// EF_OTHERDIR_CSV: formation package: the other directorships of the officers.
#include "dictionary/table_frame.h"

// COMPANYNAME and COMPANYNO have the same sizes as NAME and COMPANYNO in EFODIR, so values copied
// between the two fit.
#define TQ_EF_OTHERDIR_CSV_FIELDS(TQ_F) \
  TQ_F(ID, int32_t)                     \
  TQ_F(COMPANYNAME, rt::Text<160>)      \
  TQ_F(COMPANYNO, rt::Text<20>)

#define TQ_EF_OTHERDIR_CSV_KEYS(TQ_K)

TQ_RECORD(EF_OTHERDIR_CSV_RECORD, TQ_EF_OTHERDIR_CSV_FIELDS, TQ_EF_OTHERDIR_CSV_KEYS)

TQ_TABLE(EF_OTHERDIR_CSV, EFODCSV, EF_OTHERDIR_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_OD>)
