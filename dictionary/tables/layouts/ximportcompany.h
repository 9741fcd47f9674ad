#pragma once
// XIMPORTCOMPANY: companies to import from "company.csv": name, registered
// address, number, telephone and fax, contact, tax district and reference, client
// reference and the start and end dates of the last accounts (as text).
#include "dictionary/table_frame.h"

#define TQ_XIMPORTCOMPANY_FIELDS(TQ_F)      \
  TQ_F(COMPANYNAME, rt::Text<200>)          \
  TQ_F(REGADD1, rt::Text<200>)              \
  TQ_F(REGADD2, rt::Text<200>)              \
  TQ_F(REGADD3, rt::Text<200>)              \
  TQ_F(REGADD4, rt::Text<200>)              \
  TQ_F(REGADDPCODE, rt::Text<20>)           \
  TQ_F(COREGNO, rt::Text<20>)               \
  TQ_F(TELEPHONE, rt::Text<100>)            \
  TQ_F(FAX, rt::Text<100>)                  \
  TQ_F(CONTACT_TITLE, rt::Text<20>)         \
  TQ_F(CONTACT_FORENAME, rt::Text<100>)     \
  TQ_F(CONTACT_SURNAME, rt::Text<200>)      \
  TQ_F(CONTACT_ADD1, rt::Text<200>)         \
  TQ_F(CONTACT_ADD2, rt::Text<200>)         \
  TQ_F(CONTACT_ADD3, rt::Text<200>)         \
  TQ_F(CONTACT_ADD4, rt::Text<200>)         \
  TQ_F(CONTACT_PCODE, rt::Text<20>)         \
  TQ_F(TAX_DISTRICT, rt::Text<100>)         \
  TQ_F(TAX_REF, rt::Text<100>)              \
  TQ_F(CLIENT_REF, rt::Text<100>)           \
  TQ_F(LASTACCOUNTSSTARTDATE, rt::Text<20>) \
  TQ_F(LASTACCOUNTSENDDATE, rt::Text<20>)

#define TQ_XIMPORTCOMPANY_KEYS(TQ_K)

TQ_RECORD(XIMPORTCOMPANY_RECORD, TQ_XIMPORTCOMPANY_FIELDS, TQ_XIMPORTCOMPANY_KEYS)

TQ_TABLE(XIMPORTCOMPANY, XIM, XIMPORTCOMPANY_RECORD, .kind = rt::StorageKind::Csv, .fileName = "company.csv")
