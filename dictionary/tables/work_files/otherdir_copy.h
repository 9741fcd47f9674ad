/*
 * TQ_RECORD expands the lists into OTHERDIR_COPY_RECORD, and TQ_TABLE keeps it in an indexed file
 * named from FIL::OTHRCOPY. Each row links a director number to another company's name and number,
 * with from and to dates.
 */
#pragma once
// OTHERDIR_COPY: copy of other-directorship records kept while persons are merged
// or records converted.
#include "dictionary/table_frame.h"

#define TQ_OTHERDIR_COPY_FIELDS(TQ_F) \
  TQ_F(DIRECTORID, int32_t)           \
  TQ_F(COMPANY_NAME, rt::Text<160>)   \
  TQ_F(COMPANY_NUMBER, rt::Text<20>)  \
  TQ_F(FROM_DATE, int32_t)            \
  TQ_F(TO_DATE, int32_t)              \
  TQ_F(COMMENTS, rt::Text<35>)        \
  TQ_F(S_1, rt::Text<50>)             \
  TQ_F(S_2, rt::Text<50>)             \
  TQ_F(D_1, int32_t)                  \
  TQ_F(D_2, int32_t)                  \
  TQ_F(N_1, int32_t)                  \
  TQ_F(N_2, int32_t)

// Both keys allow duplicates, so one director may hold many rows. COMPANYNAMEKEY compares with
// case, and DIRECTORIDKEY does not.
#define TQ_OTHERDIR_COPY_KEYS(TQ_K)                                            \
  TQ_K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID COMPANY_NAME") \
  TQ_K(COMPANYNAMEKEY, rt::KEY_DUP, "COMPANY_NAME DIRECTORID")

TQ_RECORD(OTHERDIR_COPY_RECORD, TQ_OTHERDIR_COPY_FIELDS, TQ_OTHERDIR_COPY_KEYS)

TQ_TABLE(OTHERDIR_COPY, OTHCOPY, OTHERDIR_COPY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::OTHRCOPY>)
