#pragma once
// MORTGAGES: register of charges per company: date of creation, short description,
// date of discharge, dates of registration of creation and satisfaction at
// Companies House, three spare texts and six memos (amount secured, particulars of
// property, chargees (MOR:MORTAGEESDETAILS), remarks and two spare).
#include "dictionary/table_frame.h"

#define TQ_MORTGAGES_FIELDS(F)                                                           \
  F(COMPANYID, int32_t)                                                                  \
  F(ID, int32_t)                                                                         \
  F(DATE, int32_t)                                                                       \
  F(SHORTDESCRIPTION, rt::Text<100>)      /* shown as "Description of Instrument:" */    \
  F(DATEDISCHARGE, int32_t)                                                              \
  F(COHOUSEREG_CREATION, int32_t)         /* shown as "Date Creation Registered:" */     \
  F(COHOUSEREG_SATISFACTION, int32_t)     /* shown as "Date Satisfaction Registered:" */ \
  F(S1, rt::Text<100>)                                                                   \
  F(S2, rt::Text<100>)                                                                   \
  F(S3, rt::Text<100>)                                                                   \
  F(AMOUNT, rt::Memo<1000>)                                                              \
  F(PROPERTYPARTICULARS, rt::Memo<1000>)                                                 \
  F(MORTAGEESDETAILS, rt::Memo<1000>)                                                    \
  F(REMARKS, rt::Memo<1000>)                                                             \
  F(M1, rt::Memo<1000>)                                                                  \
  F(M2, rt::Memo<1000>)

#define TQ_MORTGAGES_KEYS(K)                                      \
  K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DATE") \
  K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "ID")

TQ_RECORD(MORTGAGES_RECORD, TQ_MORTGAGES_FIELDS, TQ_MORTGAGES_KEYS)

TQ_TABLE(MORTGAGES, MOR, MORTGAGES_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "mortgage.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
