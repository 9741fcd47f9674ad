#pragma once
// DIRECTORS: officers' appointments, one record per appointment in one company;
// aliases ALIAS_DIRECTORS (A_DIR) and ALIAS_DIRECTORS_2 (A_DIR2) over the same
// file.
#include "dictionary/table_frame.h"

#define TQ_DIRECTORS_FIELDS(F)                                                                       \
  F(COMPANYID, int32_t)                                                                              \
  F(DIRECTORID, int32_t)                                                                             \
  F(PERSONID, int32_t)                                                                               \
  F(UNIQUEREF, rt::Text<250>)                /* shown as "Own Unique Ref:" */                        \
  F(GUID_3RDPARTY, rt::Text<100>)            /* shown as "3rd Party GUID:" */                        \
  F(DIRECTORFLAG, rt::Text<30>)              /* kind of appointment: "Director", "Company Secretary" or another text */ \
  F(GROUPID, rt::Text<20>)                                                                           \
  F(SURNAME, rt::Text<160>)                                                                          \
  F(FORENAMES, rt::Text<50>)                                                                         \
  F(TITLE, rt::Text<50>)                                                                             \
  F(FILEDAS, rt::Text<250>)                                                                          \
  F(HONOURS, rt::Text<50>)                                                                           \
  F(PREVIOUS_NAME, rt::Text<160>)            /* shown as "Surname:" */                               \
  F(PREVIOUS_FORENAME, rt::Text<50>)         /* shown as "Forenames:" */                             \
  F(BUSINESS_OCCUPATION, rt::Text<35>)                                                               \
  F(OVERRIDEOCCUPATION, rt::Text<50>)        /* occupation for this appointment only; blank = the person's own */ \
  F(NATIONAILTY, rt::Text<20>)                                                                       \
  F(DATE_BIRTH, int32_t)                     /* shown as "Date of Birth:" */                         \
  F(ADD1, rt::Text<50>)                      /* shown as "Residential Address:" */                   \
  F(ADD2, rt::Text<50>)                                                                              \
  F(ADD3, rt::Text<50>)                      /* shown as "Town:" */                                  \
  F(ADD4, rt::Text<50>)                      /* shown as "County:" */                                \
  F(ADD5, rt::Text<50>)                      /* shown as "Postcode:" */                              \
  F(ADD_COUNTRY, rt::Text<50>)               /* shown as "Country of Residence:" */                  \
  F(DATE_APPOINTED, int32_t)                                                                         \
  F(DATE_APP_FILED, int32_t)                 /* shown as "Filed on:" */                              \
  F(DATE_CHANGED, int32_t)                   /* shown as "Date of last change:" */                   \
  F(DATE_CHANGE_FILED, int32_t)              /* shown as "Filed on:" */                              \
  F(DATE_LEFT, int32_t)                                                                              \
  F(DATE_LEFT_FILED, int32_t)                /* shown as "Filed on:" */                              \
  F(REASON_LEFT, rt::Text<80>)                                                                       \
  F(D_1, int32_t)                                                                                    \
  F(D_2, int32_t)                                                                                    \
  F(S_1, int16_t)                                                                                    \
  F(S_2, rt::Text<50>)                                                                               \
  F(N_1, int32_t)                                                                                    \
  F(N_2, int32_t)                                                                                    \
  F(USER_1, rt::Text<50>)                                                                            \
  F(USER_2, rt::Text<50>)                                                                            \
  F(USER_3, rt::Text<50>)                                                                            \
  F(CORPORATE_INDICATOR, int16_t)                                                                    \
  F(USEDEFAULTPAD, uint8_t)                                                                          \
  F(PAD_1, rt::Text<3>)                                                                              \
  F(PAD_2, rt::Text<3>)                                                                              \
  F(PAD_3, rt::Text<3>)                                                                              \
  F(PAD_4, rt::Text<3>)                                                                              \
  F(PAD_5, rt::Text<3>)                                                                              \
  F(PAD_6, rt::Text<3>)                                                                              \
  F(PAD_7, rt::Text<3>)                                                                              \
  F(PAD_8, rt::Text<3>)                                                                              \
  F(PAD_9, rt::Text<3>)                                                                              \
  F(PAD_10, rt::Text<3>)                                                                             \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)                                                           \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>)                                                          \
  F(REQUIRESCONVERSION, uint8_t)                                                                     \
  F(SERVICEADDRESSOPTION, uint8_t)                                                                   \
  F(SERVICEADDRESS1, rt::Text<50>)                                                                   \
  F(SERVICEADDRESS2, rt::Text<50>)                                                                   \
  F(SERVICEADDRESS3, rt::Text<50>)                                                                   \
  F(SERVICEADDRESSTOWN, rt::Text<50>)                                                                \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)                                                              \
  F(SERVICEADDRESSPOSTCODE, rt::Text<15>)                                                            \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)                                                             \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)                                                          \
  F(IMPORTEDFROM3RDPARTY, uint8_t)                                                                   \
  F(NOTES, rt::Memo<4000>)                                                                           \
  F(DIRINTNOTES, rt::Memo<4000>)

#define TQ_DIRECTORS_KEYS(K)                                                            \
  K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID FILEDAS")                    \
  K(UNIQUEREFKEY, rt::KEY_DUP | rt::KEY_NOCASE, "UNIQUEREF")                            \
  K(GUID3RDPARTYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "GUID_3RDPARTY")                     \
  K(COMPANYIDDIRSECKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DIRECTORFLAG FILEDAS") \
  K(PERSONIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")                              \
  K(DIRECTORIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIRECTORID")                       \
  K(NAMEKEY, rt::KEY_DUP, "FILEDAS")                                                    \
  K(GROUPIDKEY, rt::KEY_DUP, "GROUPID SURNAME FORENAMES")

TQ_RECORD(DIRECTORS_RECORD, TQ_DIRECTORS_FIELDS, TQ_DIRECTORS_KEYS)

TQ_TABLE(DIRECTORS, DIR, DIRECTORS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "DIRECTOR.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_DIRECTORS, A_DIR, DIRECTORS, DIRECTORS_RECORD)
TQ_ALIAS(ALIAS_DIRECTORS_2, A_DIR2, DIRECTORS, DIRECTORS_RECORD)
