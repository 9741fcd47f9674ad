/*
 * Defines the directors' interests report record and registers it as the indexed table DIRINTTMP,
 * prefix DINTTEMP, with its file name from FIL::DIRINTTP.
 */
#pragma once
// DIRINTTMP: work file of the directors' interests report: director, class, member
// and number of shares.
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_DIRINTTMP_FIELDS(F)      \
  F(DIRECTORID, int32_t)            \
  F(SURNAME, rt::Text<160>)         \
  F(FORENAMES, rt::Text<50>)        \
  F(DIRECTORNAME, rt::Text<160>)    \
  F(SHAREDESCRIPTION, rt::Text<75>) \
  F(MEMBERID, rt::Text<20>)         \
  F(MEMBERNAME, rt::Text<160>)      \
  F(NUMBERSHARES, rt::Dec<13,4>)    \
  F(COMPANYID, int32_t)             \
  F(NARRATIVE, rt::Text<50>)

// Two orders over the same rows. DIRECTORKEY sorts by director id, and DIRECTORNAMEKEY by surname
// and forenames. Each then sorts by share description and member name, so a director's holdings
// group by class.
#define TQ_DIRINTTMP_KEYS(K)                                                             \
  K(DIRECTORKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID SHAREDESCRIPTION MEMBERNAME") \
  K(DIRECTORNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME FORENAMES SHAREDESCRIPTION MEMBERNAME")

TQ_RECORD(DIRINTTMP_RECORD, TQ_DIRINTTMP_FIELDS, TQ_DIRINTTMP_KEYS)

TQ_TABLE(DIRINTTMP, DINTTEMP, DIRINTTMP_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::DIRINTTP>)
