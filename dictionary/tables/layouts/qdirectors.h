#pragma once
// QDIRECTORS: CSV export of directors with their shareholdings in a period,
// written by the query export program: names, class, dates and shares appointed,
// left, brought forward and held at the query date, company, address, date of
// birth, the outside software's GUID and the same share counts for the director's
// family.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_QDIRECTORS_FIELDS(F)           \
  F(SURNAME, rt::Text<160>)               \
  F(FORENAMES, rt::Text<50>)              \
  F(TITLE, rt::Text<50>)                  \
  F(HONOURS, rt::Text<50>)                \
  F(SHAREDESCRIPTION, rt::Text<50>)       \
  F(DATEAPPOINTED, rt::Text<50>)          \
  F(APPOINTEDSHARES, rt::Text<50>)        \
  F(DATELEFT, rt::Text<50>)               \
  F(LEFTSHARES, rt::Text<50>)             \
  F(DATEBF, rt::Text<50>)                 \
  F(BFSHARESHELD, rt::Text<50>)           \
  F(DATEQUERY, rt::Text<50>)              \
  F(TOTALSHARESHELD, rt::Text<50>)        \
  F(COMPANYNAME, rt::Text<160>)           \
  F(ADD1, rt::Text<50>)                   \
  F(ADD2, rt::Text<50>)                   \
  F(ADDTOWN, rt::Text<50>)                \
  F(ADDCOUNTY, rt::Text<50>)              \
  F(ADDPOSTCODE, rt::Text<50>)            \
  F(ADDCOUNTRY, rt::Text<50>)             \
  F(DOB, rt::Text<20>)                    \
  F(THIRDPARTYGUID, rt::Text<255>)        \
  F(APPOINTEDSHARES_FAMILY, rt::Text<50>) \
  F(LEFTSHARES_FAMILY, rt::Text<50>)      \
  F(BFSHARESHELD_FAMILY, rt::Text<50>)    \
  F(TOTALSHARESHELD_FAMILY, rt::Text<50>)

#define TQ_QDIRECTORS_KEYS(K)

TQ_RECORD(QDIRECTORS_RECORD, TQ_QDIRECTORS_FIELDS, TQ_QDIRECTORS_KEYS)

TQ_TABLE(QDIRECTORS, QDI, QDIRECTORS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::QDIRECTORS_FILE>)
