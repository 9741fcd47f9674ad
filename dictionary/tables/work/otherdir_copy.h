/*
 * Declares the other-directorship copy record and registers it as the indexed table OTHERDIR_COPY,
 * prefix OTHCOPY, with its file name from FIL::OTHRCOPY.
 */
#pragma once
// OTHERDIR_COPY: copy of other-directorship records kept while persons are merged
// or records converted.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_OTHERDIR_COPY_FIELDS(F) \
  F(DIRECTORID, int32_t)           \
  F(COMPANY_NAME, rt::Text<160>)   \
  F(COMPANY_NUMBER, rt::Text<20>)  \
  F(FROM_DATE, int32_t)            \
  F(TO_DATE, int32_t)              \
  F(COMMENTS, rt::Text<35>)        \
  F(S_1, rt::Text<50>)             \
  F(S_2, rt::Text<50>)             \
  F(D_1, int32_t)                  \
  F(D_2, int32_t)                  \
  F(N_1, int32_t)                  \
  F(N_2, int32_t)

// The two keys cover the same two fields in opposite order. One lists a director's companies and
// the other a company's directors. Only DIRECTORIDKEY is KEY_NOCASE.
#define TQ_OTHERDIR_COPY_KEYS(K)                                            \
  K(DIRECTORIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID COMPANY_NAME") \
  K(COMPANYNAMEKEY, rt::KEY_DUP, "COMPANY_NAME DIRECTORID")

TQ_RECORD(OTHERDIR_COPY_RECORD, TQ_OTHERDIR_COPY_FIELDS, TQ_OTHERDIR_COPY_KEYS)

TQ_TABLE(OTHERDIR_COPY, OTHCOPY, OTHERDIR_COPY_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::OTHRCOPY>)
