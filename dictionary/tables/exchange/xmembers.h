#pragma once
// XMEMBERS: layout of a member (MEMBERS), with bank, waiver and payment details.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMEMBERS_FIELDS(F)                   \
  F(COMPANYID, int32_t)                         \
  F(MEMBERID, rt::Text<10>)                     \
  F(MEMBER_COMPANYID, rt::Text<20>)             \
  F(TITLE, rt::Text<50>)                        \
  F(SURNAME, rt::Text<160>)                     \
  F(FORENAMES, rt::Text<50>)                    \
  F(ADD1, rt::Text<50>)                         \
  F(ADD2, rt::Text<50>)                         \
  F(ADD3, rt::Text<50>)                         \
  F(ADD4, rt::Text<50>)                         \
  F(ADD5, rt::Text<50>)                         \
  F(DATE_ENTERED, rt::Text<10>)                 \
  F(DATE_CEASED, rt::Text<10>)                  \
  F(USER_1, rt::Text<50>)                       \
  F(USER_2, rt::Text<50>)                       \
  F(USER_3, rt::Text<160>)                      \
  F(N_1, int32_t)                               \
  F(N_2, int32_t)                               \
  F(S_1, rt::Text<20>)                          \
  F(S_2, rt::Text<200>)                         \
  F(D_1, rt::Text<10>)                          \
  F(D_2, rt::Text<10>)                          \
  F(NOTES, rt::Text<4000>)                      \
  F(PAYEENAME, rt::Text<100>)                   \
  F(BANKREF, rt::Text<20>)                      \
  F(SORTCODE, rt::Text<20>)                     \
  F(ACCOUNTNO, rt::Text<20>)                    \
  F(PAYEECOMMENTS, rt::Text<100>)               \
  F(GROUPID, rt::Text<20>)                      \
  F(ADD6, rt::Text<50>)                         \
  F(ADD7, rt::Text<50>)                         \
  F(DIVWAIVERTYPE, rt::Text<1>)                 \
  F(DIVWAIVERMONVALUE, rt::Dec<7,2>)            \
  F(USEDEFAULTPERSONPAYMENT, int16_t)           \
  F(CONFIDENTIALADDRESS, uint8_t)               \
  F(CORPORATE_INDICATOR, int16_t)               \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  F(EMPLOYEE, uint8_t)                          \
  F(PERSONUNIQUEREF, rt::Text<250>)             \
  F(FORCESIGNIFICANTSHAREHOLDER, uint8_t)       \
  F(LLP_DESIGNATEDMEMBER, rt::Text<1>)          \
  F(LLP_DATECHANGED, rt::Text<20>)              \
  F(LLP_DATEAPPOINTMENTFILED, rt::Text<20>)     \
  F(LLP_DATECHANGEFILED, rt::Text<20>)          \
  F(LLP_DATELEFTFILED, rt::Text<20>)            \
  F(UNIQUEREF, rt::Text<250>)                   \
  F(GUID_3RDPARTY, rt::Text<100>)               \
  F(CH_MEMBERREFERENCENO, rt::Text<50>)         \
  F(SERVICEADDRESSOPTION, rt::Text<1>)          \
  F(SERVICEADDRESS1, rt::Text<50>)              \
  F(SERVICEADDRESS2, rt::Text<50>)              \
  F(SERVICEADDRESS3, rt::Text<50>)              \
  F(SERVICEADDRESSTOWN, rt::Text<50>)           \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)         \
  F(SERVICEADDRESSPOSTCODE, rt::Text<50>)       \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)        \
  F(IMPORTEDFROM3RDPARTY, uint8_t)              \
  F(COUNTRYISO, rt::Text<10>)                   \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  F(CORPORATEEEA, uint8_t)                      \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  F(CORPORATEREGNO, rt::Text<20>)               \
  F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  F(CORPORATELEGALFORM, rt::Text<50>)           \
  F(REFERENCE1, rt::Text<50>)                   \
  F(REFERENCE2, rt::Text<50>)                   \
  F(BUSINESS_OCCUPATION, rt::Text<50>)          \
  F(NATIONAILTY, rt::Text<50>)                  \
  F(DATE_BIRTH, rt::Text<10>)                   \
  F(USEPERSONPAD, int16_t)                      \
  F(PAD_1, rt::Text<3>)                         \
  F(PAD_2, rt::Text<3>)                         \
  F(PAD_3, rt::Text<3>)                         \
  F(PAD_4, rt::Text<3>)                         \
  F(PAD_5, rt::Text<3>)                         \
  F(PAD_6, rt::Text<3>)                         \
  F(PAD_7, rt::Text<3>)                         \
  F(PAD_8, rt::Text<3>)                         \
  F(PAD_9, rt::Text<3>)                         \
  F(PAD_10, rt::Text<3>)                        \
  F(NI_NUMBER, rt::Text<20>)                    \
  F(EMAIL, rt::Text<50>)

#define TQ_XMEMBERS_KEYS(K)

TQ_RECORD(XMEMBERS_RECORD, TQ_XMEMBERS_FIELDS, TQ_XMEMBERS_KEYS)

TQ_TABLE(XMEMBERS, XMEM, XMEMBERS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMEMBERS>)
