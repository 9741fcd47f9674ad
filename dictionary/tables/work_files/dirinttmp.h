/*
 * TQ_RECORD expands the field and key lists into DIRINTTMP_RECORD, and TQ_TABLE stores it indexed
 * under the file name from FIL::DIRINTTP. Rows come out either by director number or by director
 * name, and both orders then sort by class and member name.
 */
#pragma once
// DIRINTTMP: work file of the directors' interests report: director, class, member
// and number of shares.
#include "dictionary/table_frame.h"

#define TQ_DIRINTTMP_FIELDS(TQ_F)      \
  TQ_F(DIRECTORID, int32_t)            \
  TQ_F(SURNAME, rt::Text<160>)         \
  TQ_F(FORENAMES, rt::Text<50>)        \
  TQ_F(DIRECTORNAME, rt::Text<160>)    \
  TQ_F(SHAREDESCRIPTION, rt::Text<75>) \
  TQ_F(MEMBERID, rt::Text<20>)         \
  TQ_F(MEMBERNAME, rt::Text<160>)      \
  TQ_F(NUMBERSHARES, rt::Dec<13,4>)    \
  TQ_F(COMPANYID, int32_t)             \
  TQ_F(NARRATIVE, rt::Text<50>)

// Both keys allow duplicates and ignore case. DIRECTORNAMEKEY sorts on SURNAME and FORENAMES, not
// on DIRECTORNAME.
#define TQ_DIRINTTMP_KEYS(TQ_K)                                                             \
  TQ_K(DIRECTORKEY, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID SHAREDESCRIPTION MEMBERNAME") \
  TQ_K(DIRECTORNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME FORENAMES SHAREDESCRIPTION MEMBERNAME")

TQ_RECORD(DIRINTTMP_RECORD, TQ_DIRINTTMP_FIELDS, TQ_DIRINTTMP_KEYS)

TQ_TABLE(DIRINTTMP, DINTTEMP, DIRINTTMP_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::DIRINTTP>)
