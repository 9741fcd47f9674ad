#pragma once
// PERSON: persons and corporate bodies across all companies; alias ALIAS_PERSON
// (A_PER) over the same file.
#include "dictionary/table_frame.h"

#define TQ_PERSON_FIELDS(F)                                                                          \
  F(PERSONID, int32_t)                                                                               \
  F(UNIQUEREF, rt::Text<250>)                                                                        \
  F(REFERENCE, rt::Text<20>)                                                                         \
  F(DIRECTORID, int32_t)                                                                             \
  F(MEMBERID, rt::Text<10>)                                                                          \
  F(GROUPID, rt::Text<20>)                                                                           \
  F(SURNAME, rt::Text<160>)                      /* surname; for a corporate body the organisation's name */ \
  F(FORENAMES, rt::Text<50>)                                                                         \
  F(FILEDAS, rt::Text<250>)                                                                          \
  F(TITLE, rt::Text<50>)                                                                             \
  F(HONOURS, rt::Text<50>)                                                                           \
  F(PREVIOUS_NAME, rt::Text<160>)                                                                    \
  F(PREVIOUS_FORENAME, rt::Text<50>)                                                                 \
  F(PREVIOUS_TITLE, rt::Text<50>)                /* shown as "Title:" */                             \
  F(PREVIOUS_HONOURS, rt::Text<50>)              /* shown as "Honours:" */                           \
  F(BUSINESS_OCCUPATION, rt::Text<50>)           /* shown as "Default Occupation:" */                \
  F(NATIONAILTY, rt::Text<50>)                   /* shown as "Nationality:" */                       \
  F(DATE_BIRTH, int32_t)                         /* shown as "Date of Birth:" */                     \
  F(ADDRESS1, rt::Text<50>)                      /* shown as "Service Address:" */                   \
  F(ADDRESS2, rt::Text<50>)                                                                          \
  F(ADDRESS3, rt::Text<50>)                                                                          \
  F(ADDRESSTOWN, rt::Text<50>)                   /* shown as "Town:" */                              \
  F(ADDRESSCOUNTY, rt::Text<50>)                 /* shown as "County:" */                            \
  F(ADDRESSPOSTCODE, rt::Text<15>)               /* shown as "Postcode:" */                          \
  F(ADDRESSCOUNTRY, rt::Text<50>)                                                                    \
  F(COUNTRYISO, rt::Text<10>)                                                                        \
  F(EMAIL, rt::Text<50>)                         /* shown as "Email address:" */                     \
  F(PAYEENAME, rt::Text<100>)                                                                        \
  F(NI_NUMBER, rt::Text<20>)                                                                         \
  F(BACSREF, rt::Text<20>)                                                                           \
  F(SORTCODE, rt::Text<8>)                                                                           \
  F(ACCOUNTNO, rt::Text<20>)                                                                         \
  F(PAYEECOMMENTS, rt::Text<50>)                                                                     \
  F(CORPORATE_INDICATOR, int16_t)                /* 1 = a corporate body */                          \
  F(CONFIDENTIALADDRESS, uint8_t)                                                                    \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)       /* shown as "Officer Surname:" */                   \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>)      /* shown as "Officer Forenames:" */                 \
  F(CORPORATEEEA, uint8_t)                                                                           \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>)  /* shown as "Place Of Registration:" */             \
  F(CORPORATEREGNO, rt::Text<20>)                /* shown as "Registration No:" */                   \
  F(CORPORATELAWGOVERNED, rt::Text<50>)          /* shown as "Governing Law:" */                     \
  F(CORPORATELEGALFORM, rt::Text<50>)            /* shown as "Legal Form:" */                        \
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
  F(POSSIBLEDUPLICATE, uint8_t)                                                                      \
  F(EXCLUDEFROMOTHERDIRS, uint8_t)                                                                   \
  F(SYNCOUTREQUIRED, uint8_t)                    /* the person's appointments and holdings must be sent at the next run */ \
  F(DONTEXPORTTOOZL, uint8_t)                    /* person not exported to the compliance product */ \
  F(NOTES, rt::Memo<4000>)

#define TQ_PERSON_KEYS(K)                                                   \
  K(BYPERSONID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "PERSONID")               \
  K(SYNCOUTKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SYNCOUTREQUIRED FILEDAS")    \
  K(BYUNIQUEREF, rt::KEY_DUP | rt::KEY_NOCASE, "UNIQUEREF")                 \
  K(BYDUPLICATE, rt::KEY_DUP | rt::KEY_NOCASE, "POSSIBLEDUPLICATE FILEDAS") \
  K(BYREFERENCE, rt::KEY_DUP, "REFERENCE")                                  \
  K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")                              \
  K(BYFILEDAS, rt::KEY_DUP, "FILEDAS")                                      \
  K(BYADDRESS1, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESS1")                   \
  K(BYTOWN, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSTOWN")                    \
  K(BYCOUNTY, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSCOUNTY")                \
  K(BYPOSTCODE, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSPOSTCODE")            \
  K(BYCOUNTRY, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSCOUNTRY")              \
  K(GROUPIDKEY, rt::KEY_DUP, "GROUPID SURNAME FORENAMES")

TQ_RECORD(PERSON_RECORD, TQ_PERSON_FIELDS, TQ_PERSON_KEYS)

TQ_TABLE(PERSON, PER, PERSON_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "PERSON.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_PERSON, A_PER, PERSON, PERSON_RECORD)
