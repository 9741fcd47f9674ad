/*
 * Declares the person record as a field list and a key list, each an X-macro that applies the
 * macro it is given to every entry, and hands both to TQ_RECORD to build PERSON_RECORD. TQ_TABLE
 * then binds that record to the indexed, encrypted PERSON.TPS file with prefix PER. TQ_ALIAS
 * declares ALIAS_PERSON with prefix A_PER on the same record type, with PERSON as its base.
 */
#pragma once
// PERSON: persons and corporate bodies across all companies; alias ALIAS_PERSON
// (A_PER) over the same file.
#include "dictionary/table_frame.h"

// Each TQ_F entry pairs a field name with its storage type. Text fields use rt::Text<N>, for
// example SURNAME at 160 and SORTCODE at 8, and NOTES uses rt::Memo<4000>. Identifiers, dates and
// flags are plain integers; DATE_BIRTH, for instance, is an int32_t rather than a text date. The
// fields reach TQ_F in the order listed, so inserting one in the middle moves every later field's
// position in that expansion. NATIONAILTY is spelled as it stands, and any reference to the field
// must use that spelling.
#define TQ_PERSON_FIELDS(TQ_F)                                                                       \
  TQ_F(PERSONID, int32_t)                                                                            \
  TQ_F(UNIQUEREF, rt::Text<250>)                                                                     \
  TQ_F(REFERENCE, rt::Text<20>)                                                                      \
  TQ_F(DIRECTORID, int32_t)                                                                          \
  TQ_F(MEMBERID, rt::Text<10>)                                                                       \
  TQ_F(GROUPID, rt::Text<20>)                                                                        \
  TQ_F(SURNAME, rt::Text<160>)                      /* surname; for a corporate body the organisation's name */ \
  TQ_F(FORENAMES, rt::Text<50>)                                                                      \
  TQ_F(FILEDAS, rt::Text<250>)                                                                       \
  TQ_F(TITLE, rt::Text<50>)                                                                          \
  TQ_F(HONOURS, rt::Text<50>)                                                                        \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)                                                                 \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)                                                              \
  TQ_F(PREVIOUS_TITLE, rt::Text<50>)                /* shown as "Title:" */                          \
  TQ_F(PREVIOUS_HONOURS, rt::Text<50>)              /* shown as "Honours:" */                        \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<50>)           /* shown as "Default Occupation:" */             \
  TQ_F(NATIONAILTY, rt::Text<50>)                   /* shown as "Nationality:" */                    \
  TQ_F(DATE_BIRTH, int32_t)                         /* shown as "Date of Birth:" */                  \
  TQ_F(ADDRESS1, rt::Text<50>)                      /* shown as "Service Address:" */                \
  TQ_F(ADDRESS2, rt::Text<50>)                                                                       \
  TQ_F(ADDRESS3, rt::Text<50>)                                                                       \
  TQ_F(ADDRESSTOWN, rt::Text<50>)                   /* shown as "Town:" */                           \
  TQ_F(ADDRESSCOUNTY, rt::Text<50>)                 /* shown as "County:" */                         \
  TQ_F(ADDRESSPOSTCODE, rt::Text<15>)               /* shown as "Postcode:" */                       \
  TQ_F(ADDRESSCOUNTRY, rt::Text<50>)                                                                 \
  TQ_F(COUNTRYISO, rt::Text<10>)                                                                     \
  TQ_F(EMAIL, rt::Text<50>)                         /* shown as "Email address:" */                  \
  TQ_F(PAYEENAME, rt::Text<100>)                                                                     \
  TQ_F(NI_NUMBER, rt::Text<20>)                                                                      \
  TQ_F(BACSREF, rt::Text<20>)                                                                        \
  TQ_F(SORTCODE, rt::Text<8>)                                                                        \
  TQ_F(ACCOUNTNO, rt::Text<20>)                                                                      \
  TQ_F(PAYEECOMMENTS, rt::Text<50>)                                                                  \
  TQ_F(CORPORATE_INDICATOR, int16_t)                /* 1 = a corporate body */                       \
  TQ_F(CONFIDENTIALADDRESS, uint8_t)                                                                 \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)       /* shown as "Officer Surname:" */                \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<50>)      /* shown as "Officer Forenames:" */              \
  TQ_F(CORPORATEEEA, uint8_t)                                                                        \
  TQ_F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>)  /* shown as "Place Of Registration:" */          \
  TQ_F(CORPORATEREGNO, rt::Text<20>)                /* shown as "Registration No:" */                \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)          /* shown as "Governing Law:" */                  \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)            /* shown as "Legal Form:" */                     \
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
  TQ_F(POSSIBLEDUPLICATE, uint8_t)                                                                   \
  TQ_F(EXCLUDEFROMOTHERDIRS, uint8_t)                                                                \
  TQ_F(SYNCOUTREQUIRED, uint8_t)                    /* the person's appointments and holdings must be sent at the next run */ \
  TQ_F(DONTEXPORTTOOZL, uint8_t)                    /* person not exported to the compliance product */ \
  TQ_F(NOTES, rt::Memo<4000>)

// Each key string lists fields by their TQ_F names, separated by spaces, in the order they form
// the key, so a renamed field must be renamed here too. BYPERSONID is the only key marked
// KEY_PRIMARY; all the others are KEY_DUP. SYNCOUTKEY and BYDUPLICATE lead with a flag field and
// follow with FILEDAS, so the persons sharing a flag value sit together in FILEDAS order.
// GROUPIDKEY likewise orders a group's persons by SURNAME and then FORENAMES. BYREFERENCE,
// NAMEKEY, BYFILEDAS and GROUPIDKEY lack KEY_NOCASE, unlike the rest.
#define TQ_PERSON_KEYS(TQ_K)                                                   \
  TQ_K(BYPERSONID, rt::KEY_PRIMARY | rt::KEY_NOCASE, "PERSONID")               \
  TQ_K(SYNCOUTKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SYNCOUTREQUIRED FILEDAS")    \
  TQ_K(BYUNIQUEREF, rt::KEY_DUP | rt::KEY_NOCASE, "UNIQUEREF")                 \
  TQ_K(BYDUPLICATE, rt::KEY_DUP | rt::KEY_NOCASE, "POSSIBLEDUPLICATE FILEDAS") \
  TQ_K(BYREFERENCE, rt::KEY_DUP, "REFERENCE")                                  \
  TQ_K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")                              \
  TQ_K(BYFILEDAS, rt::KEY_DUP, "FILEDAS")                                      \
  TQ_K(BYADDRESS1, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESS1")                   \
  TQ_K(BYTOWN, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSTOWN")                    \
  TQ_K(BYCOUNTY, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSCOUNTY")                \
  TQ_K(BYPOSTCODE, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSPOSTCODE")            \
  TQ_K(BYCOUNTRY, rt::KEY_DUP | rt::KEY_NOCASE, "ADDRESSCOUNTRY")              \
  TQ_K(GROUPIDKEY, rt::KEY_DUP, "GROUPID SURNAME FORENAMES")

// TQ_RECORD takes both lists by name, so the field list must define every name that the key
// strings use. The registry entry for ALIAS_PERSON also reuses PERSON_RECORD and names "PERSON" as
// its base.
TQ_RECORD(PERSON_RECORD, TQ_PERSON_FIELDS, TQ_PERSON_KEYS)

TQ_TABLE(PERSON, PER, PERSON_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "PERSON.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_PERSON, A_PER, PERSON, PERSON_RECORD)
