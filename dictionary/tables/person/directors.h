/*
 * Declares the DIRECTORS table of officer appointments, with the column list and the key list
 * written as X-macros. TQ_RECORD combines the two lists into DIRECTORS_RECORD. TQ_TABLE binds that
 * record to the indexed file DIRECTOR.TPS under the prefix DIR, with a data password and
 * encryption, and two TQ_ALIAS lines open the same table as A_DIR and A_DIR2. Each row ties one
 * PERSONID to one COMPANYID through its own DIRECTORID, and holds its own copy of the person's
 * names, addresses and dates, so these can differ from one appointment to another. DIRINTEREST
 * refers back to rows here by DIRECTORID.
 */
#pragma once
// DIRECTORS: officers' appointments, one record per appointment in one company;
// aliases ALIAS_DIRECTORS (A_DIR) and ALIAS_DIRECTORS_2 (A_DIR2) over the same
// file.
#include "dictionary/table_frame.h"

// The identifiers come first: COMPANYID, DIRECTORID, PERSONID and GROUPID. Next are SURNAME,
// FORENAMES and FILEDAS, which the keys sort on, with the title, honours and previous names. The
// residential address runs from ADD1 to ADD5 plus ADD_COUNTRY. The appointment, change and leaving
// dates are each paired with a filing date, all int32_t. The generic slots D_1, D_2, S_1, S_2,
// N_1, N_2 and USER_1 to USER_3 follow; S_1 is an int16_t here but text in SHARETYPES. Then come
// ten three-character PAD columns next to the USEDEFAULTPAD flag, a service address with its own
// option flag and ISO country code, and two rt::Memo<4000> note columns.
#define TQ_DIRECTORS_FIELDS(TQ_F)                                                                    \
  TQ_F(COMPANYID, int32_t)                                                                           \
  TQ_F(DIRECTORID, int32_t)                                                                          \
  TQ_F(PERSONID, int32_t)                                                                            \
  TQ_F(UNIQUEREF, rt::Text<250>)                /* shown as "Own Unique Ref:" */                     \
  TQ_F(GUID_3RDPARTY, rt::Text<100>)            /* shown as "3rd Party GUID:" */                     \
  TQ_F(DIRECTORFLAG, rt::Text<30>)              /* kind of appointment: "Director", "Company Secretary" or another text */ \
  TQ_F(GROUPID, rt::Text<20>)                                                                        \
  TQ_F(SURNAME, rt::Text<160>)                                                                       \
  TQ_F(FORENAMES, rt::Text<50>)                                                                      \
  TQ_F(TITLE, rt::Text<50>)                                                                          \
  TQ_F(FILEDAS, rt::Text<250>)                                                                       \
  TQ_F(HONOURS, rt::Text<50>)                                                                        \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)            /* shown as "Surname:" */                            \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)         /* shown as "Forenames:" */                          \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<35>)                                                            \
  TQ_F(OVERRIDEOCCUPATION, rt::Text<50>)        /* occupation for this appointment only; blank = the person's own */ \
  TQ_F(NATIONAILTY, rt::Text<20>)                                                                    \
  TQ_F(DATE_BIRTH, int32_t)                     /* shown as "Date of Birth:" */                      \
  TQ_F(ADD1, rt::Text<50>)                      /* shown as "Residential Address:" */                \
  TQ_F(ADD2, rt::Text<50>)                                                                           \
  TQ_F(ADD3, rt::Text<50>)                      /* shown as "Town:" */                               \
  TQ_F(ADD4, rt::Text<50>)                      /* shown as "County:" */                             \
  TQ_F(ADD5, rt::Text<50>)                      /* shown as "Postcode:" */                           \
  TQ_F(ADD_COUNTRY, rt::Text<50>)               /* shown as "Country of Residence:" */               \
  TQ_F(DATE_APPOINTED, int32_t)                                                                      \
  TQ_F(DATE_APP_FILED, int32_t)                 /* shown as "Filed on:" */                           \
  TQ_F(DATE_CHANGED, int32_t)                   /* shown as "Date of last change:" */                \
  TQ_F(DATE_CHANGE_FILED, int32_t)              /* shown as "Filed on:" */                           \
  TQ_F(DATE_LEFT, int32_t)                                                                           \
  TQ_F(DATE_LEFT_FILED, int32_t)                /* shown as "Filed on:" */                           \
  TQ_F(REASON_LEFT, rt::Text<80>)                                                                    \
  TQ_F(D_1, int32_t)                                                                                 \
  TQ_F(D_2, int32_t)                                                                                 \
  TQ_F(S_1, int16_t)                                                                                 \
  TQ_F(S_2, rt::Text<50>)                                                                            \
  TQ_F(N_1, int32_t)                                                                                 \
  TQ_F(N_2, int32_t)                                                                                 \
  TQ_F(USER_1, rt::Text<50>)                                                                         \
  TQ_F(USER_2, rt::Text<50>)                                                                         \
  TQ_F(USER_3, rt::Text<50>)                                                                         \
  TQ_F(CORPORATE_INDICATOR, int16_t)                                                                 \
  TQ_F(USEDEFAULTPAD, uint8_t)                                                                       \
  TQ_F(PAD_1, rt::Text<3>)                                                                           \
  TQ_F(PAD_2, rt::Text<3>)                                                                           \
  TQ_F(PAD_3, rt::Text<3>)                                                                           \
  TQ_F(PAD_4, rt::Text<3>)                                                                           \
  TQ_F(PAD_5, rt::Text<3>)                                                                           \
  TQ_F(PAD_6, rt::Text<3>)                                                                           \
  TQ_F(PAD_7, rt::Text<3>)                                                                           \
  TQ_F(PAD_8, rt::Text<3>)                                                                           \
  TQ_F(PAD_9, rt::Text<3>)                                                                           \
  TQ_F(PAD_10, rt::Text<3>)                                                                          \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)                                                        \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<50>)                                                       \
  TQ_F(REQUIRESCONVERSION, uint8_t)                                                                  \
  TQ_F(SERVICEADDRESSOPTION, uint8_t)                                                                \
  TQ_F(SERVICEADDRESS1, rt::Text<50>)                                                                \
  TQ_F(SERVICEADDRESS2, rt::Text<50>)                                                                \
  TQ_F(SERVICEADDRESS3, rt::Text<50>)                                                                \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<50>)                                                             \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<50>)                                                           \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<15>)                                                         \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<50>)                                                          \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)                                                       \
  TQ_F(IMPORTEDFROM3RDPARTY, uint8_t)                                                                \
  TQ_F(NOTES, rt::Memo<4000>)                                                                        \
  TQ_F(DIRINTNOTES, rt::Memo<4000>)

// DIRECTORIDKEY is the only KEY_UNIQUE key, so a DIRECTORID picks out one appointment. PERSONIDKEY
// is KEY_DUP and gathers every appointment of one person, and UNIQUEREFKEY, despite its name, is
// KEY_DUP as well. COMPANYIDKEY lists a company's officers by FILEDAS. COMPANYIDDIRSECKEY puts
// DIRECTORFLAG between those two columns, so "Company Secretary" rows form one run and "Director"
// rows another, each in FILEDAS order. NAMEKEY and GROUPIDKEY are the only keys without
// KEY_NOCASE, and GROUPIDKEY orders within a group on SURNAME and FORENAMES rather than FILEDAS.
#define TQ_DIRECTORS_KEYS(TQ_K)                                                            \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILEDAS")                    \
  TQ_K(UNIQUEREFKEY, rt::KEY_DUP | rt::KEY_NOCASE, "UNIQUEREF")                            \
  TQ_K(GUID3RDPARTYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "GUID_3RDPARTY")                     \
  TQ_K(COMPANYIDDIRSECKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DIRECTORFLAG FILEDAS") \
  TQ_K(PERSONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")                              \
  TQ_K(DIRECTORIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIRECTORID")                       \
  TQ_K(NAMEKEY, rt::KEY_DUP, "FILEDAS")                                                    \
  TQ_K(GROUPIDKEY, rt::KEY_DUP, "GROUPID SURNAME FORENAMES")

// Both aliases name DIRECTORS and DIRECTORS_RECORD, so any change to the columns or keys above
// reaches DIR, A_DIR and A_DIR2 alike. Unlike the memory work tables, DIR is declared with Indexed
// storage in the file DIRECTOR.TPS.
TQ_RECORD(DIRECTORS_RECORD, TQ_DIRECTORS_FIELDS, TQ_DIRECTORS_KEYS)

TQ_TABLE(DIRECTORS, DIR, DIRECTORS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "DIRECTOR.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_DIRECTORS, A_DIR, DIRECTORS, DIRECTORS_RECORD)
TQ_ALIAS(ALIAS_DIRECTORS_2, A_DIR2, DIRECTORS, DIRECTORS_RECORD)
