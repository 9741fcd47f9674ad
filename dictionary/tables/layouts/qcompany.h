#pragma once
// QCOMPANY: CSV export of companies written by the query export program: one row
// per company with its details as text.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_QCOMPANY_FIELDS(F)             \
  F(NAME, rt::Text<160>)                  \
  F(REGNO, rt::Text<50>)                  \
  F(DATEINCORPORATED, rt::Text<50>)       \
  F(ADD1, rt::Text<100>)                  \
  F(ADD2, rt::Text<100>)                  \
  F(ADDTOWN, rt::Text<100>)               \
  F(ADDCOUNTY, rt::Text<100>)             \
  F(ADDPOSTCODE, rt::Text<100>)           \
  F(COUNTRY, rt::Text<100>)               \
  F(TYPECOMPANY, rt::Text<100>)           \
  F(PLACEREGISTRATION, rt::Text<50>)      \
  F(CLIENT_REF, rt::Text<20>)             \
  F(YEAR_END_DAY, rt::Text<20>)           \
  F(YEAR_END_MONTH, rt::Text<10>)         \
  F(DORMANT_FLAG, rt::Text<20>)           \
  F(DATELASTACCOUNTS, rt::Text<20>)       \
  F(DATENEXTACCOUNTSFILING, rt::Text<20>) \
  F(DATELASTAR, rt::Text<20>)             \
  F(LASTAGMNUMBER, rt::Text<20>)          \
  F(PAYE_REFERENCE, rt::Text<20>)         \
  F(TELEPHONE, rt::Text<20>)              \
  F(FAX, rt::Text<20>)                    \
  F(T1, rt::Text<50>)                     \
  F(THIRDPARTYGUID, rt::Text<255>)

#define TQ_QCOMPANY_KEYS(K)

TQ_RECORD(QCOMPANY_RECORD, TQ_QCOMPANY_FIELDS, TQ_QCOMPANY_KEYS)

TQ_TABLE(QCOMPANY, QCO, QCOMPANY_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::QCOMPANY_FILE>)
