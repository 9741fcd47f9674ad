/*
 * Only TQ_RECORD and TQ_TABLE use the two lists below. The first builds the record with a
 * case-blind primary key on the name and a number key that allows repeats. The second places the
 * record in memory storage even though the table also names comimp.tps.
 */
#pragma once
// COMPANIESTOIMPORT: in-memory list of the companies read from an import file
// before they are imported by the CSV import program: company details, contact,
// tax and PAYE references, the company identifier once matched, an excluded flag,
// notes, and the totals of directors, secretaries, members and shares per class
// found for it.
#include "dictionary/table_frame.h"

// LASTACCOUNTSSTARTDATE is held as a number but LASTACCOUNTSENDDATE as text, so the two need
// different handling when read or compared. COMPANYID is a number, while COREGNO is text of up to
// 20 characters. The ten SHARETYPEn and TOTALSHAREHOLDINGn pairs give room for ten share classes
// per company; an eleventh class has no field to go in.
#define TQ_COMPANIESTOIMPORT_FIELDS(TQ_F) \
  TQ_F(COMPANYNAME, rt::Text<160>)        \
  TQ_F(COREGNO, rt::Text<20>)             \
  TQ_F(TYPECOMPANY, rt::Text<200>)        \
  TQ_F(CLIENT_REF, rt::Text<100>)         \
  TQ_F(REGADD1, rt::Text<200>)            \
  TQ_F(REGADD2, rt::Text<200>)            \
  TQ_F(REGADD3, rt::Text<200>)            \
  TQ_F(REGADD4, rt::Text<200>)            \
  TQ_F(REGADDPCODE, rt::Text<20>)         \
  TQ_F(TELEPHONE, rt::Text<100>)          \
  TQ_F(FAX, rt::Text<100>)                \
  TQ_F(CONTACT_TITLE, rt::Text<20>)       \
  TQ_F(CONTACT_FORENAME, rt::Text<100>)   \
  TQ_F(CONTACT_SURNAME, rt::Text<200>)    \
  TQ_F(CONTACT_ADD1, rt::Text<200>)       \
  TQ_F(CONTACT_ADD2, rt::Text<200>)       \
  TQ_F(CONTACT_ADD3, rt::Text<200>)       \
  TQ_F(CONTACT_ADD4, rt::Text<200>)       \
  TQ_F(CONTACT_PCODE, rt::Text<20>)       \
  TQ_F(TAX_DISTRICT, rt::Text<100>)       \
  TQ_F(TAX_REF, rt::Text<100>)            \
  TQ_F(LASTACCOUNTSSTARTDATE, int32_t)    \
  TQ_F(LASTACCOUNTSENDDATE, rt::Text<20>) \
  TQ_F(PAYEREF, rt::Text<20>)             \
  TQ_F(COMPANYID, int32_t)                \
  TQ_F(EXCLUDED, uint8_t)                 \
  TQ_F(NOTES, rt::Text<1000>)             \
  TQ_F(TOTALDIRECTORS, int32_t)           \
  TQ_F(TOTALSECRETARIES, int32_t)         \
  TQ_F(TOTALSHAREHOLDERS, int32_t)        \
  TQ_F(TOTALSHARES, int32_t)              \
  TQ_F(SHARETYPE1, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING1, int32_t)       \
  TQ_F(SHARETYPE2, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING2, int32_t)       \
  TQ_F(SHARETYPE3, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING3, int32_t)       \
  TQ_F(SHARETYPE4, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING4, int32_t)       \
  TQ_F(SHARETYPE5, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING5, int32_t)       \
  TQ_F(SHARETYPE6, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING6, int32_t)       \
  TQ_F(SHARETYPE7, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING7, int32_t)       \
  TQ_F(SHARETYPE8, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING8, int32_t)       \
  TQ_F(SHARETYPE9, rt::Text<100>)         \
  TQ_F(TOTALSHAREHOLDING9, int32_t)       \
  TQ_F(SHARETYPE10, rt::Text<100>)        \
  TQ_F(TOTALSHAREHOLDING10, int32_t)

// NAMEKEY is primary and ignores case, so "Acme Ltd" and "ACME LTD" give the same key value.
// CONOKEY allows repeats, so several companies may carry the same registration number, or an empty
// one.
#define TQ_COMPANIESTOIMPORT_KEYS(TQ_K)                          \
  TQ_K(NAMEKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "COMPANYNAME") \
  TQ_K(CONOKEY, rt::KEY_DUP, "COREGNO")

// Builds the record that the COMIMP table holds; code reaches its fields with the COMIMP prefix.
TQ_RECORD(COMPANIESTOIMPORT_RECORD, TQ_COMPANIESTOIMPORT_FIELDS, TQ_COMPANIESTOIMPORT_KEYS)

TQ_TABLE(COMPANIESTOIMPORT, COMIMP, COMPANIESTOIMPORT_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "comimp.tps")
