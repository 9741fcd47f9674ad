#pragma once
// QSECRETARIES: CSV export of secretaries written by the query export program.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_QSECRETARIES_FIELDS(F) \
  F(SURNAME, rt::Text<160>)       \
  F(FORENAMES, rt::Text<50>)      \
  F(TITLE, rt::Text<50>)          \
  F(HONOURS, rt::Text<50>)        \
  F(DATEAPPOINTED, rt::Text<50>)  \
  F(DATELEFT, rt::Text<50>)       \
  F(COMPANYNAME, rt::Text<160>)   \
  F(ADD1, rt::Text<50>)           \
  F(ADD2, rt::Text<50>)           \
  F(ADDTOWN, rt::Text<50>)        \
  F(ADDCOUNTY, rt::Text<50>)      \
  F(ADDPOSTCODE, rt::Text<50>)    \
  F(ADDCOUNTRY, rt::Text<50>)     \
  F(THIRDPARTYGUID, rt::Text<255>)

#define TQ_QSECRETARIES_KEYS(K)

TQ_RECORD(QSECRETARIES_RECORD, TQ_QSECRETARIES_FIELDS, TQ_QSECRETARIES_KEYS)

TQ_TABLE(QSECRETARIES, QSE, QSECRETARIES_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::QSECRETARIES_FILE>)
