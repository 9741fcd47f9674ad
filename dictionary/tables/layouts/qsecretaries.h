/*
 * Describes the secretaries query export: a keyless CSV record whose file name comes from nameIn
 * for tq::QSECRETARIES_FILE.
 */
#pragma once
// QSECRETARIES: CSV export of secretaries written by the query export program.
#include "dictionary/table_frame.h"

// All fields are text. Unlike QDIRECTORS, there are no share columns, and the address ends with a
// country field.
#define TQ_QSECRETARIES_FIELDS(TQ_F) \
  TQ_F(SURNAME, rt::Text<160>)       \
  TQ_F(FORENAMES, rt::Text<50>)      \
  TQ_F(TITLE, rt::Text<50>)          \
  TQ_F(HONOURS, rt::Text<50>)        \
  TQ_F(DATEAPPOINTED, rt::Text<50>)  \
  TQ_F(DATELEFT, rt::Text<50>)       \
  TQ_F(COMPANYNAME, rt::Text<160>)   \
  TQ_F(ADD1, rt::Text<50>)           \
  TQ_F(ADD2, rt::Text<50>)           \
  TQ_F(ADDTOWN, rt::Text<50>)        \
  TQ_F(ADDCOUNTY, rt::Text<50>)      \
  TQ_F(ADDPOSTCODE, rt::Text<50>)    \
  TQ_F(ADDCOUNTRY, rt::Text<50>)     \
  TQ_F(THIRDPARTYGUID, rt::Text<255>)

#define TQ_QSECRETARIES_KEYS(TQ_K)

// Builds the record whose fields use the QSE prefix.
TQ_RECORD(QSECRETARIES_RECORD, TQ_QSECRETARIES_FIELDS, TQ_QSECRETARIES_KEYS)

TQ_TABLE(QSECRETARIES, QSE, QSECRETARIES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::QSECRETARIES_FILE>)
