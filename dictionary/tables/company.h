#pragma once
// COMPANY: the client companies, one record per company; aliases
// ALIAS_COMPANY (A_COM) and ALIAS_COMPANY_2 (A_COM2) over the same file.
#include "dictionary/table_frame.h"

// Each TQ_F(name, type) becomes a member `type name{}` of COMPANY_RECORD, in this order, so a new
// record starts with every member value-initialized. The storage declaration is built from this
// same list, so adding, removing or retyping a field also changes what is declared for
// COMPANY.TPS. Key components in TQ_COMPANY_KEYS name these fields as plain text, which the
// compiler does not check against this list: renaming a field means editing every key string that
// uses it. CLIENTREF and CLIENT_REF are two separate fields, and CLIENT_REF_KEY sorts on
// CLIENTREF.
#define TQ_COMPANY_FIELDS(TQ_F)                \
  TQ_F(COMPANYID, int32_t)                     \
  TQ_F(TQ_GUID, rt::Text<100>)                 \
  TQ_F(GUID_3RDPARTY, rt::Text<100>)           \
  TQ_F(EXPORTED, uint8_t)                      \
  TQ_F(IMPORTEDFROM3RDPARTY, uint8_t)          \
  TQ_F(NAME, rt::Text<50>)                     \
  TQ_F(REGNO, rt::Text<20>)                    \
  TQ_F(GROUPNAME, rt::Text<30>)                \
  TQ_F(DATEINCORP, int32_t)                    \
  TQ_F(PRESENTER_ID, int32_t)                  \
  TQ_F(ADD1, rt::Text<50>)                     \
  TQ_F(ADD2, rt::Text<50>)                     \
  TQ_F(ADD3, rt::Text<50>)                     \
  TQ_F(ADD4, rt::Text<50>)                     \
  TQ_F(ADD5, rt::Text<50>)                     \
  TQ_F(ADD_COUNTRY, rt::Text<50>)              \
  TQ_F(COUNTRYISO, rt::Text<10>)               \
  TQ_F(TELEPHONE, rt::Text<20>)                \
  TQ_F(FAX, rt::Text<20>)                      \
  TQ_F(EMAIL, rt::Text<20>)                    \
  TQ_F(DATE_LAST_AR, int32_t)                  \
  TQ_F(DATE_LAST_ACS, int32_t)                 \
  TQ_F(SICODE, rt::Text<10>)                   \
  TQ_F(SICODE2, rt::Text<10>)                  \
  TQ_F(SICODE3, rt::Text<10>)                  \
  TQ_F(SICODE4, rt::Text<10>)                  \
  TQ_F(SICODE1_2007, rt::Text<10>)             \
  TQ_F(SICODE2_2007, rt::Text<10>)             \
  TQ_F(SICODE3_2007, rt::Text<10>)             \
  TQ_F(SICODE4_2007, rt::Text<10>)             \
  TQ_F(CLIENTREF, rt::Text<20>)                \
  TQ_F(PAYE_REFERENCE, rt::Text<20>)           \
  TQ_F(TYPECOMPANY, rt::Text<100>)             \
  TQ_F(TRADEDPLC, uint8_t)                     \
  TQ_F(PLACEREG, rt::Text<20>)                 \
  TQ_F(CONTACT, rt::Text<35>)                  \
  TQ_F(PASSWORD, rt::Text<20>)                 \
  TQ_F(REG_OFFICE_FLAG, uint8_t)               \
  TQ_F(REGOFFICECHANGEDBY3RDPARTY, uint8_t)    \
  TQ_F(YEAR_END_DAY, int16_t)                  \
  TQ_F(YEAR_END_MONTH, rt::Text<10>)           \
  TQ_F(COUNTRY_INCORPORATED, rt::Text<20>)     \
  TQ_F(COMPANYSEAL, uint8_t)                   \
  TQ_F(DORMANT_FLAG, uint8_t)                  \
  TQ_F(ARCHIVE_FLAG, uint8_t)                  \
  TQ_F(CLIENT_REF, rt::Text<20>)               \
  TQ_F(OTHERFILESFOLDER, rt::Text<255>)        \
  TQ_F(TRADE_CLASSIFICATION, rt::Text<20>)     \
  TQ_F(USER_1, rt::Text<50>)                   \
  TQ_F(USER_2, rt::Text<50>)                   \
  TQ_F(USER_3, rt::Text<50>)                   \
  TQ_F(T1, rt::Text<50>)                       \
  TQ_F(T2, rt::Text<50>)                       \
  TQ_F(T3, rt::Text<50>)                       \
  TQ_F(N1, int32_t)                            \
  TQ_F(N2, int32_t)                            \
  TQ_F(N3, int32_t)                            \
  TQ_F(TODO, int16_t)                          \
  TQ_F(DATE1, int32_t)                         \
  TQ_F(DATE2, int32_t)                         \
  TQ_F(DATE3, int32_t)                         \
  TQ_F(DATE4, int32_t)                         \
  TQ_F(DATE5, int32_t)                         \
  TQ_F(DATE6, int32_t)                         \
  TQ_F(DATE7, int32_t)                         \
  TQ_F(DATE8, int32_t)                         \
  TQ_F(DATE9, int32_t)                         \
  TQ_F(DATE10, int32_t)                        \
  TQ_F(DCOM1, rt::Text<50>)                    \
  TQ_F(DCOM2, rt::Text<50>)                    \
  TQ_F(DCOM3, rt::Text<50>)                    \
  TQ_F(DCOM4, rt::Text<50>)                    \
  TQ_F(DCOM5, rt::Text<50>)                    \
  TQ_F(DCOM6, rt::Text<50>)                    \
  TQ_F(DCOM7, rt::Text<50>)                    \
  TQ_F(DCOM8, rt::Text<50>)                    \
  TQ_F(DCOM9, rt::Text<50>)                    \
  TQ_F(DCOM10, rt::Text<50>)                   \
  TQ_F(DCOM_LAR, rt::Text<50>)                 \
  TQ_F(DCOM_NEXTAR, rt::Text<50>)              \
  TQ_F(DCOM_YE, rt::Text<50>)                  \
  TQ_F(DCOM_INCORP, rt::Text<50>)              \
  TQ_F(DCOMP_NEXTAC, rt::Text<50>)             \
  TQ_F(EF_TAG, rt::Text<6>)                    \
  TQ_F(EF_TAG_ACCEPTED, int16_t)               \
  TQ_F(BANKNAME, rt::Text<100>)                \
  TQ_F(BANKADD1, rt::Text<100>)                \
  TQ_F(BANKADD2, rt::Text<100>)                \
  TQ_F(BANKADD3, rt::Text<100>)                \
  TQ_F(BANKADD4, rt::Text<100>)                \
  TQ_F(BANKADD5, rt::Text<100>)                \
  TQ_F(BANKADD6, rt::Text<100>)                \
  TQ_F(BANK_LETTERFLAG, int16_t)               \
  TQ_F(CONTACTNAME, rt::Text<100>)             \
  TQ_F(CONTACTSALUTATION, rt::Text<100>)       \
  TQ_F(CONTACTADD1, rt::Text<100>)             \
  TQ_F(CONTACTADD2, rt::Text<100>)             \
  TQ_F(CONTACTADD3, rt::Text<100>)             \
  TQ_F(CONTACTADD4, rt::Text<100>)             \
  TQ_F(CONTACTADD5, rt::Text<100>)             \
  TQ_F(LASTFULLMEMDATE, int32_t)               \
  TQ_F(NEXTARDUEDATE, int32_t)                 \
  TQ_F(NEXTARTODATE, int32_t)                  \
  TQ_F(NEXTACSTODATE, int32_t)                 \
  TQ_F(CHDATAFLAG, uint8_t)                    \
  TQ_F(CHDATA_DONTCHECK, uint8_t)              \
  TQ_F(DATECHECKED, int32_t)                   \
  TQ_F(CHDATAFLAG_DETAILED, uint8_t)           \
  TQ_F(DATECHECKED_DETAILED, int32_t)          \
  TQ_F(EF_AUTHORISERDESIGNATION, rt::Text<50>) \
  TQ_F(NOSYNCOUT, uint8_t)                     \
  TQ_F(NOSYNCIN, uint8_t)                      \
  TQ_F(SYNCOUTREQUIRED, uint8_t)               \
  TQ_F(TAXREFERENCE, rt::Text<50>)             \
  TQ_F(TAXOFFICENAME, rt::Text<100>)           \
  TQ_F(TAXOFFICENO, rt::Text<20>)              \
  TQ_F(TAXOFFICETELEPHONE, rt::Text<50>)       \
  TQ_F(TAXOFFICEADDRESS1, rt::Text<50>)        \
  TQ_F(TAXOFFICEADDRESS2, rt::Text<50>)        \
  TQ_F(TAXOFFICEADDRESS3, rt::Text<50>)        \
  TQ_F(TAXOFFICEADDRESS4, rt::Text<50>)        \
  TQ_F(TAXOFFICEADDRESS5, rt::Text<50>)        \
  TQ_F(CSQ_PASSWORD, rt::Text<20>)             \
  TQ_F(DONTEXPORTTOOZL, uint8_t)               \
  TQ_F(CORRESPADDRESS, rt::Memo<160>)          \
  TQ_F(NOTES, rt::Memo<4000>)

#define TQ_COMPANY_KEYS(TQ_K)                                                \
  TQ_K(COMPANYIDKEY, rt::KEY_PRIMARY | rt::KEY_NOCASE, "COMPANYID")          \
  TQ_K(BYTQ_GUID, rt::KEY_UNIQUE | rt::KEY_NOCASE, "TQ_GUID")                \
  TQ_K(SYNCOUTKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SYNCOUTREQUIRED NAME")     \
  TQ_K(GUID_3RDPARTYKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "GUID_3RDPARTY")   \
  TQ_K(GROUPNAMEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "GROUPNAME NAME")         \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "NAME")                     \
  TQ_K(PRESENTERKEY, rt::KEY_DUP, "PRESENTER_ID NAME")                       \
  TQ_K(CLIENT_REF_KEY, rt::KEY_DUP, "CLIENTREF NAME")                        \
  TQ_K(LASTACCOUNTSKEY, rt::KEY_DUP, "DATE_LAST_ACS NAME")                   \
  TQ_K(LASTARKEY, rt::KEY_DUP, "DATE_LAST_AR NAME")                          \
  TQ_K(ACFILEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "N1 NAME")               \
  TQ_K(NEXTARDUEDATEKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NEXTARDUEDATE NAME") \
  TQ_K(MANAGERKEY, rt::KEY_DUP | rt::KEY_NOCASE, "T3 NAME")                  \
  TQ_K(TODOKEY, rt::KEY_DUP | rt::KEY_NOCASE, "-TODO -NAME")                 \
  TQ_K(SYNCACTIONKEY, rt::KEY_DUP | rt::KEY_NOCASE, "NAME")                  \
  TQ_K(D1KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE1 NAME")                    \
  TQ_K(D2KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE2 NAME")                    \
  TQ_K(D3KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE3 NAME")                    \
  TQ_K(D4KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE4 NAME")                    \
  TQ_K(D5KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE5 NAME")                    \
  TQ_K(D6KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE6 NAME")                    \
  TQ_K(D7KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE7 NAME")                    \
  TQ_K(D8KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE8 NAME")                    \
  TQ_K(D9KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE9 NAME")                    \
  TQ_K(D10KEY, rt::KEY_DUP | rt::KEY_NOCASE, "DATE10 NAME")                  \
  TQ_K(REGNOKEY, rt::KEY_DUP, "REGNO")

// TQ_RECORD turns the two lists into COMPANY_RECORD. TQ_TABLE then declares COMPANY_DECL(), the
// thread_local instance COMPANY and the reference COM to its record. So each thread opens,
// positions and fills its own instance, and a record fetched on one thread never appears in
// another thread's COM. The storage attributes are designated initializers of tq::frame::Storage
// and must keep that struct's member order. Each TQ_ALIAS adds another thread_local instance over
// COMPANY's file with a buffer of its own, so a read through A_COM or A_COM2 leaves COM unchanged.
TQ_RECORD(COMPANY_RECORD, TQ_COMPANY_FIELDS, TQ_COMPANY_KEYS)

TQ_TABLE(COMPANY, COM, COMPANY_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "COMPANY.TPS",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_COMPANY, A_COM, COMPANY, COMPANY_RECORD)
TQ_ALIAS(ALIAS_COMPANY_2, A_COM2, COMPANY, COMPANY_RECORD)
