#pragma once
// MEMBERS: members (shareholders, and members of companies without shares or of
// LLPs), one record per membership of one company; alias ALIAS_MEMBERS (A_MEM)
// over the same file.
#include "dictionary/table_frame.h"

#define TQ_MEMBERS_FIELDS(F)                                                       \
  F(COMPANYID, int32_t)                                                            \
  F(PERSONID, int32_t)                                                             \
  F(MEMBERID, rt::Text<10>)                  /* shown as "Folio Ref." */           \
  F(MEMBER_COMPANYID, rt::Text<20>)                                                \
  F(UNIQUEREF, rt::Text<250>)                /* shown as "Own Unique Ref:" */      \
  F(GUID_3RDPARTY, rt::Text<100>)            /* shown as "3rd Party GUID:" */      \
  F(TITLE, rt::Text<10>)                                                           \
  F(SURNAME, rt::Text<160>)                                                        \
  F(FORENAMES, rt::Text<50>)                                                       \
  F(FILEDAS, rt::Text<250>)                                                        \
  F(REFERENCE1, rt::Text<50>)                                                      \
  F(REFERENCE2, rt::Text<50>)                                                      \
  F(ADD1, rt::Text<50>)                                                            \
  F(ADD2, rt::Text<50>)                                                            \
  F(ADD3, rt::Text<50>)                                                            \
  F(ADD4, rt::Text<50>)                                                            \
  F(ADD5, rt::Text<50>)                                                            \
  F(SERVICEADDRESSOPTION, uint8_t)                                                 \
  F(SERVICEADDRESS1, rt::Text<50>)                                                 \
  F(SERVICEADDRESS2, rt::Text<50>)                                                 \
  F(SERVICEADDRESS3, rt::Text<50>)                                                 \
  F(SERVICEADDRESSTOWN, rt::Text<50>)                                              \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)                                            \
  F(SERVICEADDRESSPOSTCODE, rt::Text<15>)                                          \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)                                           \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)                                        \
  F(DATE_ENTERED, int32_t)                                                         \
  F(DATE_CEASED, int32_t)                                                          \
  F(NODIRINTEREST, uint8_t)                                                        \
  F(USER_1, rt::Text<50>)                                                          \
  F(USER_2, rt::Text<50>)                                                          \
  F(USER_3, rt::Text<160>)                                                         \
  F(EMPLOYEE, uint8_t)                                                             \
  F(N_1, int32_t)                                                                  \
  F(WAIVERTYPE, rt::Text<1>)                                                       \
  F(WIAVER_PERCENT, rt::Dec<7,2>)                                                  \
  F(MONETARYVALUE, rt::Dec<11,2>)                                                  \
  F(N_2, int32_t)                                                                  \
  F(S_1, rt::Text<20>)                                                             \
  F(S_2, rt::Text<200>)                                                            \
  F(D_1, int32_t)                                                                  \
  F(D_2, int32_t)                                                                  \
  F(PAYEENAME, rt::Text<100>)                                                      \
  F(BACSREF, rt::Text<20>)                                                         \
  F(SORTCODE, rt::Text<8>)                                                         \
  F(ACCOUNTNO, rt::Text<20>)                                                       \
  F(PAYEECOMMENTS, rt::Text<50>)                                                   \
  F(GROUPID, rt::Text<20>)                                                         \
  F(USEDEFAILTPERSONPAYMENTS, uint8_t)                                             \
  F(REQUIRESCONVERSION, uint8_t)                                                   \
  F(FORCESIGNIFICANTSHAREHOLDER, uint8_t)                                          \
  F(LLP_DESIGNATEDMEMBER, uint8_t)                                                 \
  F(LLP_DATECHANGED, int32_t)                /* shown as "Date of last Change:" */ \
  F(LLP_DATEAPPOINTMENTFILED, int32_t)       /* shown as "Filed on:" */            \
  F(LLP_DATECHANGEFILED, int32_t)            /* shown as "Filed on:" */            \
  F(LLP_DATELEFTFILED, int32_t)              /* shown as "Filed on:" */            \
  F(CH_MEMBERREFERENCENO, rt::Text<50>)      /* shown as "CH Member Ref. No:" */   \
  F(USEDEFAULTPAD, uint8_t)                                                        \
  F(PAD_1, rt::Text<3>)                                                            \
  F(PAD_2, rt::Text<3>)                                                            \
  F(PAD_3, rt::Text<3>)                                                            \
  F(PAD_4, rt::Text<3>)                                                            \
  F(PAD_5, rt::Text<3>)                                                            \
  F(PAD_6, rt::Text<3>)                                                            \
  F(PAD_7, rt::Text<3>)                                                            \
  F(PAD_8, rt::Text<3>)                                                            \
  F(PAD_9, rt::Text<3>)                                                            \
  F(PAD_10, rt::Text<3>)                                                           \
  F(IMPORTEDFROM3RDPARTY, uint8_t)                                                 \
  F(NOTES, rt::Memo<4000>)

#define TQ_MEMBERS_KEYS(K)                                               \
  K(MEMBERIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "MEMBERID COMPANYID")  \
  K(PERSONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")               \
  K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILEDAS")     \
  K(UNIQUEREFKEY, rt::KEY_DUP | rt::KEY_NOCASE, "UNIQUEREF")             \
  K(GUID3RDPARTYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "GUID_3RDPARTY")      \
  K(NAMEKEY, rt::KEY_DUP, "FILEDAS COMPANYID")                           \
  K(COMPANYMEMBERID, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID MEMBERID") \
  K(IDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")                     \
  K(MEMBERCOMPANYIDKEY, rt::KEY_DUP, "MEMBER_COMPANYID")                 \
  K(GROUPIDKEY, rt::KEY_DUP, "GROUPID SURNAME FORENAMES")

TQ_RECORD(MEMBERS_RECORD, TQ_MEMBERS_FIELDS, TQ_MEMBERS_KEYS)

TQ_TABLE(MEMBERS, MEM, MEMBERS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "MEMBERS.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_MEMBERS, A_MEM, MEMBERS, MEMBERS_RECORD)
