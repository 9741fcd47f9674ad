/*
 * Lists 83 columns of a member, builds XMEMBERS_RECORD from them with an empty key list, and
 * declares the XMEMBERS table under the XMEM prefix with Csv storage and a file name from
 * nameIn<tq::XXMEMBERS>. The list is an X-macro: each use applies the macro passed in once per
 * entry, in the order written. Many columns share names with XDIRECTORS and XPERSON, but their
 * types are not always the same, so values moved between these records need checking column by
 * column. Dates are rt::Text, from rt::Text<10> for DATE_ENTERED to rt::Text<20> for the LLP_
 * dates.
 */
#pragma once
// XMEMBERS: layout of a member (MEMBERS), with bank, waiver and payment details.
#include "dictionary/table_frame.h"

// Matching columns differ elsewhere: MEMBERID is rt::Text<10> here but rt::Text<20> in
// XDIRINTEREST, SORTCODE is rt::Text<20> here but rt::Text<8> in XPERSON, and CORPORATE_INDICATOR
// is an int16_t here, a uint8_t in XPERSON and the one-character CORP_INDICATOR in XDIRECTORS.
// DIVWAIVERMONVALUE is rt::Dec<7,2>, narrower than MONVALUE's rt::Dec<11,2> in XDIVI_WAIVERS. ADD6
// and ADD7 come after GROUPID rather than beside ADD5, and USER_3 is rt::Text<160> while USER_1
// and USER_2 are rt::Text<50>.
#define TQ_XMEMBERS_FIELDS(TQ_F)                   \
  TQ_F(COMPANYID, int32_t)                         \
  TQ_F(MEMBERID, rt::Text<10>)                     \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)             \
  TQ_F(TITLE, rt::Text<50>)                        \
  TQ_F(SURNAME, rt::Text<160>)                     \
  TQ_F(FORENAMES, rt::Text<50>)                    \
  TQ_F(ADD1, rt::Text<50>)                         \
  TQ_F(ADD2, rt::Text<50>)                         \
  TQ_F(ADD3, rt::Text<50>)                         \
  TQ_F(ADD4, rt::Text<50>)                         \
  TQ_F(ADD5, rt::Text<50>)                         \
  TQ_F(DATE_ENTERED, rt::Text<10>)                 \
  TQ_F(DATE_CEASED, rt::Text<10>)                  \
  TQ_F(USER_1, rt::Text<50>)                       \
  TQ_F(USER_2, rt::Text<50>)                       \
  TQ_F(USER_3, rt::Text<160>)                      \
  TQ_F(N_1, int32_t)                               \
  TQ_F(N_2, int32_t)                               \
  TQ_F(S_1, rt::Text<20>)                          \
  TQ_F(S_2, rt::Text<200>)                         \
  TQ_F(D_1, rt::Text<10>)                          \
  TQ_F(D_2, rt::Text<10>)                          \
  TQ_F(NOTES, rt::Text<4000>)                      \
  TQ_F(PAYEENAME, rt::Text<100>)                   \
  TQ_F(BANKREF, rt::Text<20>)                      \
  TQ_F(SORTCODE, rt::Text<20>)                     \
  TQ_F(ACCOUNTNO, rt::Text<20>)                    \
  TQ_F(PAYEECOMMENTS, rt::Text<100>)               \
  TQ_F(GROUPID, rt::Text<20>)                      \
  TQ_F(ADD6, rt::Text<50>)                         \
  TQ_F(ADD7, rt::Text<50>)                         \
  TQ_F(DIVWAIVERTYPE, rt::Text<1>)                 \
  TQ_F(DIVWAIVERMONVALUE, rt::Dec<7,2>)            \
  TQ_F(USEDEFAULTPERSONPAYMENT, int16_t)           \
  TQ_F(CONFIDENTIALADDRESS, uint8_t)               \
  TQ_F(CORPORATE_INDICATOR, int16_t)               \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  TQ_F(EMPLOYEE, uint8_t)                          \
  TQ_F(PERSONUNIQUEREF, rt::Text<250>)             \
  TQ_F(FORCESIGNIFICANTSHAREHOLDER, uint8_t)       \
  TQ_F(LLP_DESIGNATEDMEMBER, rt::Text<1>)          \
  TQ_F(LLP_DATECHANGED, rt::Text<20>)              \
  TQ_F(LLP_DATEAPPOINTMENTFILED, rt::Text<20>)     \
  TQ_F(LLP_DATECHANGEFILED, rt::Text<20>)          \
  TQ_F(LLP_DATELEFTFILED, rt::Text<20>)            \
  TQ_F(UNIQUEREF, rt::Text<250>)                   \
  TQ_F(GUID_3RDPARTY, rt::Text<100>)               \
  TQ_F(CH_MEMBERREFERENCENO, rt::Text<50>)         \
  TQ_F(SERVICEADDRESSOPTION, rt::Text<1>)          \
  TQ_F(SERVICEADDRESS1, rt::Text<50>)              \
  TQ_F(SERVICEADDRESS2, rt::Text<50>)              \
  TQ_F(SERVICEADDRESS3, rt::Text<50>)              \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<50>)           \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<50>)         \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<50>)       \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<50>)        \
  TQ_F(IMPORTEDFROM3RDPARTY, uint8_t)              \
  TQ_F(COUNTRYISO, rt::Text<10>)                   \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  TQ_F(CORPORATEEEA, uint8_t)                      \
  TQ_F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  TQ_F(CORPORATEREGNO, rt::Text<20>)               \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)           \
  TQ_F(REFERENCE1, rt::Text<50>)                   \
  TQ_F(REFERENCE2, rt::Text<50>)                   \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<50>)          \
  TQ_F(NATIONAILTY, rt::Text<50>)                  \
  TQ_F(DATE_BIRTH, rt::Text<10>)                   \
  TQ_F(USEPERSONPAD, int16_t)                      \
  TQ_F(PAD_1, rt::Text<3>)                         \
  TQ_F(PAD_2, rt::Text<3>)                         \
  TQ_F(PAD_3, rt::Text<3>)                         \
  TQ_F(PAD_4, rt::Text<3>)                         \
  TQ_F(PAD_5, rt::Text<3>)                         \
  TQ_F(PAD_6, rt::Text<3>)                         \
  TQ_F(PAD_7, rt::Text<3>)                         \
  TQ_F(PAD_8, rt::Text<3>)                         \
  TQ_F(PAD_9, rt::Text<3>)                         \
  TQ_F(PAD_10, rt::Text<3>)                        \
  TQ_F(NI_NUMBER, rt::Text<20>)                    \
  TQ_F(EMAIL, rt::Text<50>)

// Expands to nothing; the record declares no keys, so nothing here marks MEMBERID or COMPANYID as
// unique.
#define TQ_XMEMBERS_KEYS(TQ_K)

TQ_RECORD(XMEMBERS_RECORD, TQ_XMEMBERS_FIELDS, TQ_XMEMBERS_KEYS)

TQ_TABLE(XMEMBERS, XMEM, XMEMBERS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXMEMBERS>)
