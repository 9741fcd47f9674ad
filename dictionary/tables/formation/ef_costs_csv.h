/*
 * Declares the costs row of a formation package as a 47-field record with no keys and binds it, as
 * EF_COSTS_CSV with prefix EFCOST, to CSV storage named by tq::tables::nameIn instantiated with
 * FIL::EF_COSTS. Every rt::Dec column here is rt::Dec<7,2>, the same type as the charge and total
 * fields of ECORPATION and EF_COMPANY_CSV. The names are spelled with underscores here, so
 * TOTAL_NET stands against TOTALNET and FIRMACCNO against FIRMACCOUNTNO. EFILEREF is the only
 * column name shared with EF_COMPANY_CSV.
 */
#pragma once
// EF_COSTS_CSV: formation package: the costs row (totals, agency, fees, stamp
// duty, discount, seal, disk, registers, certificate, memoranda and articles, ten
// extras, the firm's account and the instruction number).
#include "dictionary/table_frame.h"

// Entries expand in written order: fourteen fixed charge entries, then ten extras as triples of
// DESCR, NO and COST numbered 1 to 10, then FIRMACCNO, EFILEREF and, last, COST_VARDO. The triples
// are interleaved per extra rather than grouped by kind. For example, EXTRAS_NO_2 is the 19th
// entry: 14 fixed entries, 3 for extra 1, then DESCR_2 at 18 and NO_2 at 19. ECORPATION keeps
// extras as two std::array of 10 indexed 0 to 9, so extra n here matches index n-1 there by
// position.
#define TQ_EF_COSTS_CSV_FIELDS(TQ_F)                                                              \
  TQ_F(TOTAL_NET, rt::Dec<7,2>)                                                                   \
  TQ_F(TOTAL_VAT, rt::Dec<7,2>)                                                                   \
  TQ_F(TOTAL_GROSS, rt::Dec<7,2>)                                                                 \
  TQ_F(FORMATION_AGENCY, rt::Dec<7,2>)                                                            \
  TQ_F(CH_FEES, rt::Dec<7,2>)                                                                     \
  TQ_F(STAMPDUTY, rt::Dec<7,2>)                                                                   \
  TQ_F(DISCOUNT, rt::Dec<7,2>)                                                                    \
  TQ_F(SEAL_TYPE, rt::Text<20>)                                                                   \
  TQ_F(SEAL_COST, rt::Dec<7,2>)                                                                   \
  TQ_F(TSLPP_DISK, rt::Dec<7,2>)          /* cost of the product's disk in a formation package */ \
  TQ_F(PRINTED_REGISTERS, rt::Dec<7,2>)                                                           \
  TQ_F(CERTIFICATE_INCORP, rt::Dec<7,2>)                                                          \
  TQ_F(MEMARTS_NUMBER, int16_t)                                                                   \
  TQ_F(MEMARTS_COST, rt::Dec<7,2>)                                                                \
  TQ_F(EXTRAS_DESCR_1, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_1, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_1, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_2, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_2, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_2, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_3, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_3, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_3, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_4, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_4, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_4, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_5, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_5, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_5, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_6, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_6, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_6, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_7, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_7, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_7, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_8, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_8, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_8, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_9, rt::Text<50>)                                                              \
  TQ_F(EXTRAS_NO_9, int16_t)                                                                      \
  TQ_F(EXTRAS_COST_9, rt::Dec<7,2>)                                                               \
  TQ_F(EXTRAS_DESCR_10, rt::Text<50>)                                                             \
  TQ_F(EXTRAS_NO_10, int16_t)                                                                     \
  TQ_F(EXTRAS_COST_10, rt::Dec<7,2>)                                                              \
  TQ_F(FIRMACCNO, rt::Text<20>)                                                                   \
  TQ_F(EFILEREF, int32_t)                                                                         \
  TQ_F(COST_VARDO, rt::Dec<7,2>)

// Expands to nothing for any TQ_K, so this record too is declared without keys.
#define TQ_EF_COSTS_CSV_KEYS(TQ_K)

// As in the other tables here, the record is built first and then named by TQ_TABLE, so
// EF_COSTS_CSV_RECORD must be declared before the TQ_TABLE line that uses it.
TQ_RECORD(EF_COSTS_CSV_RECORD, TQ_EF_COSTS_CSV_FIELDS, TQ_EF_COSTS_CSV_KEYS)

TQ_TABLE(EF_COSTS_CSV, EFCOST, EF_COSTS_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_COSTS>)
