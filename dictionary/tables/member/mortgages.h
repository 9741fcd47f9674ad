#pragma once
// MORTGAGES: register of charges per company: date of creation, short description,
// date of discharge, dates of registration of creation and satisfaction at
// Companies House, three spare texts and six memos (amount secured, particulars of
// property, chargees (MOR:MORTAGEESDETAILS), remarks and two spare).
#include "dictionary/table_frame.h"

#define TQ_MORTGAGES_FIELDS(TQ_F)                                                           \
  TQ_F(COMPANYID, int32_t)                                                                  \
  TQ_F(ID, int32_t)                                                                         \
  TQ_F(DATE, int32_t)                                                                       \
  TQ_F(SHORTDESCRIPTION, rt::Text<100>)      /* shown as "Description of Instrument:" */    \
  TQ_F(DATEDISCHARGE, int32_t)                                                              \
  TQ_F(COHOUSEREG_CREATION, int32_t)         /* shown as "Date Creation Registered:" */     \
  TQ_F(COHOUSEREG_SATISFACTION, int32_t)     /* shown as "Date Satisfaction Registered:" */ \
  TQ_F(S1, rt::Text<100>)                                                                   \
  TQ_F(S2, rt::Text<100>)                                                                   \
  TQ_F(S3, rt::Text<100>)                                                                   \
  TQ_F(AMOUNT, rt::Memo<1000>)                                                              \
  TQ_F(PROPERTYPARTICULARS, rt::Memo<1000>)                                                 \
  TQ_F(MORTAGEESDETAILS, rt::Memo<1000>)                                                    \
  TQ_F(REMARKS, rt::Memo<1000>)                                                             \
  TQ_F(M1, rt::Memo<1000>)                                                                  \
  TQ_F(M2, rt::Memo<1000>)

#define TQ_MORTGAGES_KEYS(TQ_K)                                      \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DATE") \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")

TQ_RECORD(MORTGAGES_RECORD, TQ_MORTGAGES_FIELDS, TQ_MORTGAGES_KEYS)

TQ_TABLE(MORTGAGES, MOR, MORTGAGES_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "mortgage.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
