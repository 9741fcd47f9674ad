/*
 * Sets the columns of the company query export. Its file name comes from nameIn instantiated for
 * tq::QCOMPANY_FILE rather than from a literal name.
 */
#pragma once
// QCOMPANY: CSV export of companies written by the query export program: one row
// per company with its details as text.
#include "dictionary/table_frame.h"

// Every field is text, so dates, the year end and the dormant flag must be formatted before a row
// is written. The list's order is the order in which every user of this macro sees the fields.
#define TQ_QCOMPANY_FIELDS(TQ_F)             \
  TQ_F(NAME, rt::Text<160>)                  \
  TQ_F(REGNO, rt::Text<50>)                  \
  TQ_F(DATEINCORPORATED, rt::Text<50>)       \
  TQ_F(ADD1, rt::Text<100>)                  \
  TQ_F(ADD2, rt::Text<100>)                  \
  TQ_F(ADDTOWN, rt::Text<100>)               \
  TQ_F(ADDCOUNTY, rt::Text<100>)             \
  TQ_F(ADDPOSTCODE, rt::Text<100>)           \
  TQ_F(COUNTRY, rt::Text<100>)               \
  TQ_F(TYPECOMPANY, rt::Text<100>)           \
  TQ_F(PLACEREGISTRATION, rt::Text<50>)      \
  TQ_F(CLIENT_REF, rt::Text<20>)             \
  TQ_F(YEAR_END_DAY, rt::Text<20>)           \
  TQ_F(YEAR_END_MONTH, rt::Text<10>)         \
  TQ_F(DORMANT_FLAG, rt::Text<20>)           \
  TQ_F(DATELASTACCOUNTS, rt::Text<20>)       \
  TQ_F(DATENEXTACCOUNTSFILING, rt::Text<20>) \
  TQ_F(DATELASTAR, rt::Text<20>)             \
  TQ_F(LASTAGMNUMBER, rt::Text<20>)          \
  TQ_F(PAYE_REFERENCE, rt::Text<20>)         \
  TQ_F(TELEPHONE, rt::Text<20>)              \
  TQ_F(FAX, rt::Text<20>)                    \
  TQ_F(T1, rt::Text<50>)                     \
  TQ_F(THIRDPARTYGUID, rt::Text<255>)

// No keys, so rows are not indexed and stay in the order they are written.
#define TQ_QCOMPANY_KEYS(TQ_K)

TQ_RECORD(QCOMPANY_RECORD, TQ_QCOMPANY_FIELDS, TQ_QCOMPANY_KEYS)

TQ_TABLE(QCOMPANY, QCO, QCOMPANY_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::QCOMPANY_FILE>)
