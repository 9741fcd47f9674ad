#pragma once
// EFDIRECTORS: officers, subscribers and members of a formation instruction
// (EFD:COMPANYNAME): director, secretary, chairman and member flags, shares of two
// classes, names and previous names, corporate-body and joint-holder details,
// occupation, nationality (EFD:NATIONAILTY), date of birth, address and service
// address, up to ten other directorships (EFD:OD and EFD:ODN, ten elements each),
// the personal authentication data (EFD:PAD_1 to EFD:PAD_9, EFD:PAD_ERROR,
// EFD:PAI, EFD:PAD, EFD:PAC) and spare fields; memos hold notes and two spare
// texts; alias ALIAS_EFDIRECTORS (A_EFD) over the same file.
#include "dictionary/table_frame.h"

#define TQ_EFDIRECTORS_FIELDS(F)                                                     \
  F(COMPANYNAME, rt::Text<160>)                                                      \
  F(DIRECTORID, int32_t)                                                             \
  F(DIRECTORFLAG, uint8_t)                                                           \
  F(SECFLAG, uint8_t)                                                                \
  F(CHAIRMANFLAG, int16_t)                                                           \
  F(MEMBERFLAG, uint8_t)                                                             \
  F(NOSHARES, int32_t)                                                               \
  F(NOSHARES_B, int32_t)                                                             \
  F(SURNAME, rt::Text<160>)                                                          \
  F(FORENAMES, rt::Text<50>)                                                         \
  F(TITLE, rt::Text<50>)                                                             \
  F(HONOURS, rt::Text<50>)                                                           \
  F(PREVIOUS_NAME, rt::Text<160>)                                                    \
  F(PREVIOUS_FORENAME, rt::Text<50>)                                                 \
  F(COMPANY_FLAG, int16_t)                                                           \
  F(COMPANY_SURNAME, rt::Text<160>)                                                  \
  F(COMPANY_FORENAMES, rt::Text<50>)                                                 \
  F(CORPORATEPLACEREG, rt::Text<50>)         /* shown as "Place Of Registration:" */ \
  F(CORPORATEREGNO, rt::Text<20>)            /* shown as "Registration No:" */       \
  F(CORPORATELAWGOVERNED, rt::Text<50>)      /* shown as "Governing Law:" */         \
  F(CORPORATELEGALFORM, rt::Text<50>)        /* shown as "Legal Form:" */            \
  F(CORPORATEEEA, uint8_t)                                                           \
  F(JOINT_SURNAME, rt::Text<160>)            /* shown as "Surname:" */               \
  F(JOINT_FORENAME, rt::Text<50>)            /* shown as "Forenames:" */             \
  F(JOINT_TITLE, rt::Text<50>)               /* shown as "Title:" */                 \
  F(BUSINESS_OCCUPATION, rt::Text<35>)                                               \
  F(NATIONAILTY, rt::Text<20>)                                                       \
  F(DATE_BIRTH, int32_t)                                                             \
  F(ADDRESS1, rt::Text<50>)                                                          \
  F(ADDRESS2, rt::Text<50>)                                                          \
  F(ADDRESS3, rt::Text<50>)                                                          \
  F(ADDRESSTOWN, rt::Text<50>)                                                       \
  F(ADDRESSCOUNTY, rt::Text<50>)                                                     \
  F(ADDRESSPOSTCODE, rt::Text<50>)                                                   \
  F(ADDRESSCOUNTRYISO, rt::Text<20>)                                                 \
  F(ADDRESSCOUNTRY, rt::Text<50>)                                                    \
  F(SERVICEADDRESSOPTION, uint8_t)                                                   \
  F(SERVICEADDRESS1, rt::Text<50>)                                                   \
  F(SERVICEADDRESS2, rt::Text<50>)                                                   \
  F(SERVICEADDRESS3, rt::Text<50>)                                                   \
  F(SERVICEADDRESSTOWN, rt::Text<50>)                                                \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)                                              \
  F(SERVICEADDRESSPOSTCODE, rt::Text<50>)                                            \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<20>)                                          \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)                                             \
  F(OD, std::array<rt::Text<160>, 10>)                                               \
  F(ODN, std::array<rt::Text<20>, 10>)                                               \
  F(PAD_1, rt::Text<3>)                                                              \
  F(PAD_2, rt::Text<3>)                                                              \
  F(PAD_3, rt::Text<3>)                                                              \
  F(PAD_4, rt::Text<3>)                                                              \
  F(PAD_5, rt::Text<3>)                                                              \
  F(PAD_6, rt::Text<3>)                                                              \
  F(PAD_7, rt::Text<3>)                                                              \
  F(PAD_8, rt::Text<3>)                                                              \
  F(PAD_9, rt::Text<3>)                                                              \
  F(PAD_ERROR, int16_t)                                                              \
  F(PAI, std::array<rt::Text<2>, 3>)                                                 \
  F(PAD, std::array<rt::Text<3>, 3>)                                                 \
  F(PAC, rt::Text<6>)                                                                \
  F(T1, rt::Text<200>)                                                               \
  F(T2, rt::Text<200>)                                                               \
  F(T3, rt::Text<200>)                                                               \
  F(T4, rt::Text<200>)                                                               \
  F(T5, rt::Text<200>)                                                               \
  F(T6, rt::Text<200>)                                                               \
  F(N1, int32_t)                                                                     \
  F(N2, int32_t)                                                                     \
  F(N3, int32_t)                                                                     \
  F(N4, int32_t)                                                                     \
  F(N5, int32_t)                                                                     \
  F(D1, rt::Dec<13,2>)                                                               \
  F(D2, rt::Dec<13,2>)                                                               \
  F(D3, rt::Dec<13,2>)                                                               \
  F(D4, rt::Dec<13,2>)                                                               \
  F(D5, rt::Dec<13,2>)                                                               \
  F(B1, uint8_t)                                                                     \
  F(B2, uint8_t)                                                                     \
  F(B3, uint8_t)                                                                     \
  F(B4, uint8_t)                                                                     \
  F(B5, uint8_t)                                                                     \
  F(ID1, rt::Text<100>)                                                              \
  F(ID2, rt::Text<100>)                                                              \
  F(ID3, rt::Text<100>)                                                              \
  F(ID4, rt::Text<100>)                                                              \
  F(ID5, rt::Text<100>)                                                              \
  F(ID6, rt::Text<100>)                                                              \
  F(ID7, rt::Text<100>)                                                              \
  F(ID8, rt::Text<100>)                                                              \
  F(ID9, rt::Text<100>)                                                              \
  F(ID10, rt::Text<100>)                                                             \
  F(ID11, rt::Text<100>)                                                             \
  F(ID12, rt::Text<100>)                                                             \
  F(OD_ERROR, int16_t)                                                               \
  F(NOTES, rt::Memo<4000>)                                                           \
  F(MEMO1, rt::Memo<5000>)                                                           \
  F(MEMO2, rt::Memo<5000>)

#define TQ_EFDIRECTORS_KEYS(K)                            \
  K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")            \
  K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIRECTORID") \
  K(CONAMEKEY, rt::KEY_DUP, "COMPANYNAME")                \
  K(CONAMEDIRNAMKEY, rt::KEY_DUP, "COMPANYNAME SURNAME FORENAMES")

TQ_RECORD(EFDIRECTORS_RECORD, TQ_EFDIRECTORS_FIELDS, TQ_EFDIRECTORS_KEYS)

TQ_TABLE(EFDIRECTORS, EFD, EFDIRECTORS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "efdir.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_EFDIRECTORS, A_EFD, EFDIRECTORS, EFDIRECTORS_RECORD)
