#pragma once
// COMPANIESTOIMPORT: in-memory list of the companies read from an import file
// before they are imported by the CSV import program: company details, contact,
// tax and PAYE references, the company identifier once matched, an excluded flag,
// notes, and the totals of directors, secretaries, members and shares per class
// found for it.
#include "dictionary/table_frame.h"

#define TQ_COMPANIESTOIMPORT_FIELDS(F) \
  F(COMPANYNAME, rt::Text<160>)        \
  F(COREGNO, rt::Text<20>)             \
  F(TYPECOMPANY, rt::Text<200>)        \
  F(CLIENT_REF, rt::Text<100>)         \
  F(REGADD1, rt::Text<200>)            \
  F(REGADD2, rt::Text<200>)            \
  F(REGADD3, rt::Text<200>)            \
  F(REGADD4, rt::Text<200>)            \
  F(REGADDPCODE, rt::Text<20>)         \
  F(TELEPHONE, rt::Text<100>)          \
  F(FAX, rt::Text<100>)                \
  F(CONTACT_TITLE, rt::Text<20>)       \
  F(CONTACT_FORENAME, rt::Text<100>)   \
  F(CONTACT_SURNAME, rt::Text<200>)    \
  F(CONTACT_ADD1, rt::Text<200>)       \
  F(CONTACT_ADD2, rt::Text<200>)       \
  F(CONTACT_ADD3, rt::Text<200>)       \
  F(CONTACT_ADD4, rt::Text<200>)       \
  F(CONTACT_PCODE, rt::Text<20>)       \
  F(TAX_DISTRICT, rt::Text<100>)       \
  F(TAX_REF, rt::Text<100>)            \
  F(LASTACCOUNTSSTARTDATE, int32_t)    \
  F(LASTACCOUNTSENDDATE, rt::Text<20>) \
  F(PAYEREF, rt::Text<20>)             \
  F(COMPANYID, int32_t)                \
  F(EXCLUDED, uint8_t)                 \
  F(NOTES, rt::Text<1000>)             \
  F(TOTALDIRECTORS, int32_t)           \
  F(TOTALSECRETARIES, int32_t)         \
  F(TOTALSHAREHOLDERS, int32_t)        \
  F(TOTALSHARES, int32_t)              \
  F(SHARETYPE1, rt::Text<100>)         \
  F(TOTALSHAREHOLDING1, int32_t)       \
  F(SHARETYPE2, rt::Text<100>)         \
  F(TOTALSHAREHOLDING2, int32_t)       \
  F(SHARETYPE3, rt::Text<100>)         \
  F(TOTALSHAREHOLDING3, int32_t)       \
  F(SHARETYPE4, rt::Text<100>)         \
  F(TOTALSHAREHOLDING4, int32_t)       \
  F(SHARETYPE5, rt::Text<100>)         \
  F(TOTALSHAREHOLDING5, int32_t)       \
  F(SHARETYPE6, rt::Text<100>)         \
  F(TOTALSHAREHOLDING6, int32_t)       \
  F(SHARETYPE7, rt::Text<100>)         \
  F(TOTALSHAREHOLDING7, int32_t)       \
  F(SHARETYPE8, rt::Text<100>)         \
  F(TOTALSHAREHOLDING8, int32_t)       \
  F(SHARETYPE9, rt::Text<100>)         \
  F(TOTALSHAREHOLDING9, int32_t)       \
  F(SHARETYPE10, rt::Text<100>)        \
  F(TOTALSHAREHOLDING10, int32_t)

#define TQ_COMPANIESTOIMPORT_KEYS(K)                          \
  K(NAMEKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "COMPANYNAME") \
  K(CONOKEY, rt::KEY_DUP, "COREGNO")

TQ_RECORD(COMPANIESTOIMPORT_RECORD, TQ_COMPANIESTOIMPORT_FIELDS, TQ_COMPANIESTOIMPORT_KEYS)

TQ_TABLE(COMPANIESTOIMPORT, COMIMP, COMPANIESTOIMPORT_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "comimp.tps")
