#pragma once
// COMPANY: the client companies, one record per company; aliases
// ALIAS_COMPANY (A_COM) and ALIAS_COMPANY_2 (A_COM2) over the same file.
#include "dictionary/table_frame.h"

#define TQ_COMPANY_FIELDS(F)                \
  F(COMPANYID, int32_t)                     \
  F(TQ_GUID, rt::Text<100>)                 \
  F(GUID_3RDPARTY, rt::Text<100>)           \
  F(EXPORTED, uint8_t)                      \
  F(IMPORTEDFROM3RDPARTY, uint8_t)          \
  F(NAME, rt::Text<50>)                     \
  F(REGNO, rt::Text<20>)                    \
  F(GROUPNAME, rt::Text<30>)                \
  F(DATEINCORP, int32_t)                    \
  F(PRESENTER_ID, int32_t)                  \
  F(ADD1, rt::Text<50>)                     \
  F(ADD2, rt::Text<50>)                     \
  F(ADD3, rt::Text<50>)                     \
  F(ADD4, rt::Text<50>)                     \
  F(ADD5, rt::Text<50>)                     \
  F(ADD_COUNTRY, rt::Text<50>)              \
  F(COUNTRYISO, rt::Text<10>)               \
  F(TELEPHONE, rt::Text<20>)                \
  F(FAX, rt::Text<20>)                      \
  F(EMAIL, rt::Text<20>)                    \
  F(DATE_LAST_AR, int32_t)                  \
  F(DATE_LAST_ACS, int32_t)                 \
  F(SICODE, rt::Text<10>)                   \
  F(SICODE2, rt::Text<10>)                  \
  F(SICODE3, rt::Text<10>)                  \
  F(SICODE4, rt::Text<10>)                  \
  F(SICODE1_2007, rt::Text<10>)             \
  F(SICODE2_2007, rt::Text<10>)             \
  F(SICODE3_2007, rt::Text<10>)             \
  F(SICODE4_2007, rt::Text<10>)             \
  F(CLIENTREF, rt::Text<20>)                \
  F(PAYE_REFERENCE, rt::Text<20>)           \
  F(TYPECOMPANY, rt::Text<100>)             \
  F(TRADEDPLC, uint8_t)                     \
  F(PLACEREG, rt::Text<20>)                 \
  F(CONTACT, rt::Text<35>)                  \
  F(PASSWORD, rt::Text<20>)                 \
  F(REG_OFFICE_FLAG, uint8_t)               \
  F(REGOFFICECHANGEDBY3RDPARTY, uint8_t)    \
  F(YEAR_END_DAY, int16_t)                  \
  F(YEAR_END_MONTH, rt::Text<10>)           \
  F(COUNTRY_INCORPORATED, rt::Text<20>)     \
  F(COMPANYSEAL, uint8_t)                   \
  F(DORMANT_FLAG, uint8_t)                  \
  F(ARCHIVE_FLAG, uint8_t)                  \
  F(CLIENT_REF, rt::Text<20>)               \
  F(OTHERFILESFOLDER, rt::Text<255>)        \
  F(TRADE_CLASSIFICATION, rt::Text<20>)     \
  F(USER_1, rt::Text<50>)                   \
  F(USER_2, rt::Text<50>)                   \
  F(USER_3, rt::Text<50>)                   \
  F(T1, rt::Text<50>)                       \
  F(T2, rt::Text<50>)                       \
  F(T3, rt::Text<50>)                       \
  F(N1, int32_t)                            \
  F(N2, int32_t)                            \
  F(N3, int32_t)                            \
  F(TODO, int16_t)                          \
  F(DATE1, int32_t)                         \
  F(DATE2, int32_t)                         \
  F(DATE3, int32_t)                         \
  F(DATE4, int32_t)                         \
  F(DATE5, int32_t)                         \
  F(DATE6, int32_t)                         \
  F(DATE7, int32_t)                         \
  F(DATE8, int32_t)                         \
  F(DATE9, int32_t)                         \
  F(DATE10, int32_t)                        \
  F(DCOM1, rt::Text<50>)                    \
  F(DCOM2, rt::Text<50>)                    \
  F(DCOM3, rt::Text<50>)                    \
  F(DCOM4, rt::Text<50>)                    \
  F(DCOM5, rt::Text<50>)                    \
  F(DCOM6, rt::Text<50>)                    \
  F(DCOM7, rt::Text<50>)                    \
  F(DCOM8, rt::Text<50>)                    \
  F(DCOM9, rt::Text<50>)                    \
  F(DCOM10, rt::Text<50>)                   \
  F(DCOM_LAR, rt::Text<50>)                 \
  F(DCOM_NEXTAR, rt::Text<50>)              \
  F(DCOM_YE, rt::Text<50>)                  \
  F(DCOM_INCORP, rt::Text<50>)              \
  F(DCOMP_NEXTAC, rt::Text<50>)             \
  F(EF_TAG, rt::Text<6>)                    \
  F(EF_TAG_ACCEPTED, int16_t)               \
  F(BANKNAME, rt::Text<100>)                \
  F(BANKADD1, rt::Text<100>)                \
  F(BANKADD2, rt::Text<100>)                \
  F(BANKADD3, rt::Text<100>)                \
  F(BANKADD4, rt::Text<100>)                \
  F(BANKADD5, rt::Text<100>)                \
  F(BANKADD6, rt::Text<100>)                \
  F(BANK_LETTERFLAG, int16_t)               \
  F(CONTACTNAME, rt::Text<100>)             \
  F(CONTACTSALUTATION, rt::Text<100>)       \
  F(CONTACTADD1, rt::Text<100>)             \
  F(CONTACTADD2, rt::Text<100>)             \
  F(CONTACTADD3, rt::Text<100>)             \
  F(CONTACTADD4, rt::Text<100>)             \
  F(CONTACTADD5, rt::Text<100>)             \
  F(LASTFULLMEMDATE, int32_t)               \
  F(NEXTARDUEDATE, int32_t)                 \
  F(NEXTARTODATE, int32_t)                  \
  F(NEXTACSTODATE, int32_t)                 \
  F(CHDATAFLAG, uint8_t)                    \
  F(CHDATA_DONTCHECK, uint8_t)              \
  F(DATECHECKED, int32_t)                   \
  F(CHDATAFLAG_DETAILED, uint8_t)           \
  F(DATECHECKED_DETAILED, int32_t)          \
  F(EF_AUTHORISERDESIGNATION, rt::Text<50>) \
  F(NOSYNCOUT, uint8_t)                     \
  F(NOSYNCIN, uint8_t)                      \
  F(SYNCOUTREQUIRED, uint8_t)               \
  F(TAXREFERENCE, rt::Text<50>)             \
  F(TAXOFFICENAME, rt::Text<100>)           \
  F(TAXOFFICENO, rt::Text<20>)              \
  F(TAXOFFICETELEPHONE, rt::Text<50>)       \
  F(TAXOFFICEADDRESS1, rt::Text<50>)        \
  F(TAXOFFICEADDRESS2, rt::Text<50>)        \
  F(TAXOFFICEADDRESS3, rt::Text<50>)        \
  F(TAXOFFICEADDRESS4, rt::Text<50>)        \
  F(TAXOFFICEADDRESS5, rt::Text<50>)        \
  F(CSQ_PASSWORD, rt::Text<20>)             \
  F(DONTEXPORTTOOZL, uint8_t)               \
  F(CORRESPADDRESS, rt::Memo<160>)          \
  F(NOTES, rt::Memo<4000>)

#define TQ_COMPANY_KEYS(K)                                                \
  K(COMPANYIDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "COMPANYID")          \
  K(BYTQ_GUID, rt::KEY_UNIQUE | rt::KEY_NOCASE, "TQ_GUID")                \
  K(SYNCOUTKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SYNCOUTREQUIRED NAME")     \
  K(GUID_3RDPARTYKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "GUID_3RDPARTY")   \
  K(GROUPNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "GROUPNAME NAME")         \
  K(NAMEKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "NAME")                     \
  K(PRESENTERKEY, rt::KEY_DUP, "PRESENTER_ID NAME")                       \
  K(CLIENT_REF_KEY, rt::KEY_DUP, "CLIENTREF NAME")                        \
  K(LASTACCOUNTSKEY, rt::KEY_DUP, "DATE_LAST_ACS NAME")                   \
  K(LASTARKEY, rt::KEY_DUP, "DATE_LAST_AR NAME")                          \
  K(ACFILEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "N1 NAME")               \
  K(NEXTARDUEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NEXTARDUEDATE NAME") \
  K(MANAGERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "T3 NAME")                  \
  K(TODOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "-TODO -NAME")                 \
  K(SYNCACTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NAME")                  \
  K(D1KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE1 NAME")                    \
  K(D2KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE2 NAME")                    \
  K(D3KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE3 NAME")                    \
  K(D4KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE4 NAME")                    \
  K(D5KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE5 NAME")                    \
  K(D6KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE6 NAME")                    \
  K(D7KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE7 NAME")                    \
  K(D8KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE8 NAME")                    \
  K(D9KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE9 NAME")                    \
  K(D10KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE10 NAME")                  \
  K(REGNOKEY, rt::KEY_DUP, "REGNO")

TQ_RECORD(COMPANY_RECORD, TQ_COMPANY_FIELDS, TQ_COMPANY_KEYS)

TQ_TABLE(COMPANY, COM, COMPANY_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "COMPANY.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_COMPANY, A_COM, COMPANY, COMPANY_RECORD)
TQ_ALIAS(ALIAS_COMPANY_2, A_COM2, COMPANY, COMPANY_RECORD)
