#pragma once
// QDIRECTORS: CSV export of directors with their shareholdings in a period,
// written by the query export program: names, class, dates and shares appointed,
// left, brought forward and held at the query date, company, address, date of
// birth, the outside software's GUID and the same share counts for the director's
// family.
#include "dictionary/table_frame.h"

#define TQ_QDIRECTORS_FIELDS(TQ_F)           \
  TQ_F(SURNAME, rt::Text<160>)               \
  TQ_F(FORENAMES, rt::Text<50>)              \
  TQ_F(TITLE, rt::Text<50>)                  \
  TQ_F(HONOURS, rt::Text<50>)                \
  TQ_F(SHAREDESCRIPTION, rt::Text<50>)       \
  TQ_F(DATEAPPOINTED, rt::Text<50>)          \
  TQ_F(APPOINTEDSHARES, rt::Text<50>)        \
  TQ_F(DATELEFT, rt::Text<50>)               \
  TQ_F(LEFTSHARES, rt::Text<50>)             \
  TQ_F(DATEBF, rt::Text<50>)                 \
  TQ_F(BFSHARESHELD, rt::Text<50>)           \
  TQ_F(DATEQUERY, rt::Text<50>)              \
  TQ_F(TOTALSHARESHELD, rt::Text<50>)        \
  TQ_F(COMPANYNAME, rt::Text<160>)           \
  TQ_F(ADD1, rt::Text<50>)                   \
  TQ_F(ADD2, rt::Text<50>)                   \
  TQ_F(ADDTOWN, rt::Text<50>)                \
  TQ_F(ADDCOUNTY, rt::Text<50>)              \
  TQ_F(ADDPOSTCODE, rt::Text<50>)            \
  TQ_F(ADDCOUNTRY, rt::Text<50>)             \
  TQ_F(DOB, rt::Text<20>)                    \
  TQ_F(THIRDPARTYGUID, rt::Text<255>)        \
  TQ_F(APPOINTEDSHARES_FAMILY, rt::Text<50>) \
  TQ_F(LEFTSHARES_FAMILY, rt::Text<50>)      \
  TQ_F(BFSHARESHELD_FAMILY, rt::Text<50>)    \
  TQ_F(TOTALSHARESHELD_FAMILY, rt::Text<50>)

#define TQ_QDIRECTORS_KEYS(TQ_K)

TQ_RECORD(QDIRECTORS_RECORD, TQ_QDIRECTORS_FIELDS, TQ_QDIRECTORS_KEYS)

TQ_TABLE(QDIRECTORS, QDI, QDIRECTORS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::QDIRECTORS_FILE>)
