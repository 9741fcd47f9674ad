/*
 * Declares the MEMBERS record: member names and references, address and service-address lines,
 * waiver, payee and bank details, LLP dates, ten PAD_ texts and notes. It has ten keys and an
 * encrypted indexed table in MEMBERS.TPS that uses the data password. TQ_ALIAS then declares
 * ALIAS_MEMBERS over the same record type, and member_tables.cpp registers both, the alias naming
 * "MEMBERS" as its base. A membership is found by folio and company through MEMBERIDKEY, by person
 * through PERSONIDKEY, or by MEMBER_COMPANYID through MEMBERCOMPANYIDKEY.
 */
#pragma once
// MEMBERS: members (shareholders, and members of companies without shares or of
// LLPs), one record per membership of one company; alias ALIAS_MEMBERS (A_MEM)
// over the same file.
#include "dictionary/table_frame.h"

// The key strings below name these fields as text (for example "GROUPID SURNAME FORENAMES"), so a
// renamed field must also be renamed there. Dates such as DATE_ENTERED and DATE_CEASED are
// int32_t, and flags are uint8_t. MEMBERID (rt::Text<10>) and FILEDAS (rt::Text<250>) match the
// IMPORTSHARETX fields of the same names. MEMBER_COMPANYID (rt::Text<20>) matches
// MOVEMENTS.MEMBE_COMPANYRID, CERTLOG.MEMCOID and DIVI_WAIVERS.MEMBER_CO_ID; widening only one
// side would let a value fit in one table but not the other. WAIVERTYPE, WIAVER_PERCENT and
// MONETARYVALUE have the types of DIVI_WAIVERS' WAIVERTYPE, PERCENTAGE and MONETARYVALUE.
#define TQ_MEMBERS_FIELDS(TQ_F)                                                       \
  TQ_F(COMPANYID, int32_t)                                                            \
  TQ_F(PERSONID, int32_t)                                                             \
  TQ_F(MEMBERID, rt::Text<10>)                  /* shown as "Folio Ref." */           \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)                                                \
  TQ_F(UNIQUEREF, rt::Text<250>)                /* shown as "Own Unique Ref:" */      \
  TQ_F(GUID_3RDPARTY, rt::Text<100>)            /* shown as "3rd Party GUID:" */      \
  TQ_F(TITLE, rt::Text<10>)                                                           \
  TQ_F(SURNAME, rt::Text<160>)                                                        \
  TQ_F(FORENAMES, rt::Text<50>)                                                       \
  TQ_F(FILEDAS, rt::Text<250>)                                                        \
  TQ_F(REFERENCE1, rt::Text<50>)                                                      \
  TQ_F(REFERENCE2, rt::Text<50>)                                                      \
  TQ_F(ADD1, rt::Text<50>)                                                            \
  TQ_F(ADD2, rt::Text<50>)                                                            \
  TQ_F(ADD3, rt::Text<50>)                                                            \
  TQ_F(ADD4, rt::Text<50>)                                                            \
  TQ_F(ADD5, rt::Text<50>)                                                            \
  TQ_F(SERVICEADDRESSOPTION, uint8_t)                                                 \
  TQ_F(SERVICEADDRESS1, rt::Text<50>)                                                 \
  TQ_F(SERVICEADDRESS2, rt::Text<50>)                                                 \
  TQ_F(SERVICEADDRESS3, rt::Text<50>)                                                 \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<50>)                                              \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<50>)                                            \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<15>)                                          \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<50>)                                           \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)                                        \
  TQ_F(DATE_ENTERED, int32_t)                                                         \
  TQ_F(DATE_CEASED, int32_t)                                                          \
  TQ_F(NODIRINTEREST, uint8_t)                                                        \
  TQ_F(USER_1, rt::Text<50>)                                                          \
  TQ_F(USER_2, rt::Text<50>)                                                          \
  TQ_F(USER_3, rt::Text<160>)                                                         \
  TQ_F(EMPLOYEE, uint8_t)                                                             \
  TQ_F(N_1, int32_t)                                                                  \
  TQ_F(WAIVERTYPE, rt::Text<1>)                                                       \
  TQ_F(WIAVER_PERCENT, rt::Dec<7,2>)                                                  \
  TQ_F(MONETARYVALUE, rt::Dec<11,2>)                                                  \
  TQ_F(N_2, int32_t)                                                                  \
  TQ_F(S_1, rt::Text<20>)                                                             \
  TQ_F(S_2, rt::Text<200>)                                                            \
  TQ_F(D_1, int32_t)                                                                  \
  TQ_F(D_2, int32_t)                                                                  \
  TQ_F(PAYEENAME, rt::Text<100>)                                                      \
  TQ_F(BACSREF, rt::Text<20>)                                                         \
  TQ_F(SORTCODE, rt::Text<8>)                                                         \
  TQ_F(ACCOUNTNO, rt::Text<20>)                                                       \
  TQ_F(PAYEECOMMENTS, rt::Text<50>)                                                   \
  TQ_F(GROUPID, rt::Text<20>)                                                         \
  TQ_F(USEDEFAILTPERSONPAYMENTS, uint8_t)                                             \
  TQ_F(REQUIRESCONVERSION, uint8_t)                                                   \
  TQ_F(FORCESIGNIFICANTSHAREHOLDER, uint8_t)                                          \
  TQ_F(LLP_DESIGNATEDMEMBER, uint8_t)                                                 \
  TQ_F(LLP_DATECHANGED, int32_t)                /* shown as "Date of last Change:" */ \
  TQ_F(LLP_DATEAPPOINTMENTFILED, int32_t)       /* shown as "Filed on:" */            \
  TQ_F(LLP_DATECHANGEFILED, int32_t)            /* shown as "Filed on:" */            \
  TQ_F(LLP_DATELEFTFILED, int32_t)              /* shown as "Filed on:" */            \
  TQ_F(CH_MEMBERREFERENCENO, rt::Text<50>)      /* shown as "CH Member Ref. No:" */   \
  TQ_F(USEDEFAULTPAD, uint8_t)                                                        \
  TQ_F(PAD_1, rt::Text<3>)                                                            \
  TQ_F(PAD_2, rt::Text<3>)                                                            \
  TQ_F(PAD_3, rt::Text<3>)                                                            \
  TQ_F(PAD_4, rt::Text<3>)                                                            \
  TQ_F(PAD_5, rt::Text<3>)                                                            \
  TQ_F(PAD_6, rt::Text<3>)                                                            \
  TQ_F(PAD_7, rt::Text<3>)                                                            \
  TQ_F(PAD_8, rt::Text<3>)                                                            \
  TQ_F(PAD_9, rt::Text<3>)                                                            \
  TQ_F(PAD_10, rt::Text<3>)                                                           \
  TQ_F(IMPORTEDFROM3RDPARTY, uint8_t)                                                 \
  TQ_F(NOTES, rt::Memo<4000>)

// MEMBERIDKEY is the only unique key, so a folio ref may repeat across companies but not within
// one. For example, MEMBERID "A1" may exist for COMPANYID 5 and for COMPANYID 7, but a second "A1"
// under 5 collides, and with KEY_NOCASE so does "a1". IDKEY and COMPANYMEMBERID index the same
// folio with duplicates allowed, and COMPANYMEMBERID puts company first for per-company scans.
// MEMBER_COMPANYID sits only under a duplicate key, so no key forces it to be unique. NAMEKEY,
// MEMBERCOMPANYIDKEY and GROUPIDKEY lack KEY_NOCASE, unlike the other seven.
#define TQ_MEMBERS_KEYS(TQ_K)                                               \
  TQ_K(MEMBERIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "MEMBERID COMPANYID")  \
  TQ_K(PERSONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")               \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILEDAS")     \
  TQ_K(UNIQUEREFKEY, rt::KEY_DUP | rt::KEY_NOCASE, "UNIQUEREF")             \
  TQ_K(GUID3RDPARTYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "GUID_3RDPARTY")      \
  TQ_K(NAMEKEY, rt::KEY_DUP, "FILEDAS COMPANYID")                           \
  TQ_K(COMPANYMEMBERID, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID MEMBERID") \
  TQ_K(IDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID")                     \
  TQ_K(MEMBERCOMPANYIDKEY, rt::KEY_DUP, "MEMBER_COMPANYID")                 \
  TQ_K(GROUPIDKEY, rt::KEY_DUP, "GROUPID SURNAME FORENAMES")

// The table uses rt::StorageKind::Indexed in MEMBERS.TPS, with .encrypted = true and the Data
// password kind. TQ_ALIAS follows it, naming MEMBERS as base with the same MEMBERS_RECORD and
// giving the alias the prefix A_MEM. The ALIAS_MEMBERS registry entry repeats the base name as the
// string "MEMBERS", so renaming this table must also change that string.
TQ_RECORD(MEMBERS_RECORD, TQ_MEMBERS_FIELDS, TQ_MEMBERS_KEYS)

TQ_TABLE(MEMBERS, MEM, MEMBERS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "MEMBERS.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_MEMBERS, A_MEM, MEMBERS, MEMBERS_RECORD)
