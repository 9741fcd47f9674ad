/*
 * Keeps each officer or member read from an import file in memory, ordered by company name and
 * then surname, so the import can walk all the people of one company together. TQ_RECORD builds
 * the record from the field list and key list below. TQ_TABLE then places it in memory storage
 * under the DIRIMP prefix, with dirimp.tps as its named file.
 */
#pragma once
// DIRECTORSTOIMPORT: in-memory list of the officers and members read from an
// import file before they are imported: company, references and GUIDs, names,
// membership details, previous names, occupation, nationality
// (DIRIMP:NATIONAILTY), date of birth, address, service address, corporate details
// and appointment and holding details.
#include "dictionary/table_frame.h"

// Dates here are numbers: DATE_BIRTH, and the appointed, changed and left dates together with
// their filed dates. DIRECTOR_CDA keeps its dates as text, so text read from a source must be
// converted before it is stored here. The home address fields are 200 characters wide, but the
// service address fields are only 50 and the service postcode 15, so a long home line copied into
// the service address will not fit. Shares come as ten SHARETYPEn and SHAREBALANCEn pairs plus ten
// TOTALPAYABLEn and TOTALPAIDn pairs, all text. An eleventh class therefore has nowhere to go, and
// balances must be parsed before they are summed. CORPORATE_INDICATOR and FIRSTDIRECTOR are
// single-byte flags.
#define TQ_DIRECTORSTOIMPORT_FIELDS(TQ_F)       \
  TQ_F(COMPANYNAME, rt::Text<200>)              \
  TQ_F(COMPANYREGNO, rt::Text<200>)             \
  TQ_F(DIRUNIQUEREF, rt::Text<250>)             \
  TQ_F(DIRECTORGUID_3RDPARTY, rt::Text<100>)    \
  TQ_F(REFERENCE, rt::Text<200>)                \
  TQ_F(SURNAME, rt::Text<160>)                  \
  TQ_F(FORENAMES, rt::Text<200>)                \
  TQ_F(FILEDAS, rt::Text<250>)                  \
  TQ_F(TITLE, rt::Text<200>)                    \
  TQ_F(HONOURS, rt::Text<200>)                  \
  TQ_F(MEMBERFOLIO, rt::Text<20>)               \
  TQ_F(CH_MEMBERREFERENCENO, rt::Text<50>)      \
  TQ_F(LLP_DESIGNATEDMEMBER, rt::Text<50>)      \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)            \
  TQ_F(PREVIOUS_FORENAME, rt::Text<200>)        \
  TQ_F(PREVIOUS_TITLE, rt::Text<200>)           \
  TQ_F(PREVIOUS_HONOURS, rt::Text<200>)         \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<200>)      \
  TQ_F(NATIONAILTY, rt::Text<200>)              \
  TQ_F(DATE_BIRTH, int32_t)                     \
  TQ_F(ADDRESS1, rt::Text<200>)                 \
  TQ_F(ADDRESS2, rt::Text<200>)                 \
  TQ_F(ADDRESS3, rt::Text<200>)                 \
  TQ_F(ADDRESSTOWN, rt::Text<200>)              \
  TQ_F(ADDRESSCOUNTY, rt::Text<200>)            \
  TQ_F(ADDRESSPOSTCODE, rt::Text<200>)          \
  TQ_F(ADDRESSCOUNTRY, rt::Text<200>)           \
  TQ_F(SERVICEADDRESSOPTION, rt::Text<200>)     \
  TQ_F(SERVICEADDRESS1, rt::Text<50>)           \
  TQ_F(SERVICEADDRESS2, rt::Text<50>)           \
  TQ_F(SERVICEADDRESS3, rt::Text<50>)           \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<50>)        \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<50>)      \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<15>)    \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<50>)     \
  TQ_F(EMAIL, rt::Text<200>)                    \
  TQ_F(PAYEENAME, rt::Text<100>)                \
  TQ_F(NI_NUMBER, rt::Text<200>)                \
  TQ_F(BACSREF, rt::Text<200>)                  \
  TQ_F(SORTCODE, rt::Text<200>)                 \
  TQ_F(ACCOUNTNO, rt::Text<200>)                \
  TQ_F(PAYEECOMMENTS, rt::Text<200>)            \
  TQ_F(CORPORATE_INDICATOR, uint8_t)            \
  TQ_F(COMPANY_PERSON_SURNAME, rt::Text<160>)   \
  TQ_F(COMPANY_PERSON_FORENAMES, rt::Text<200>) \
  TQ_F(DIRECTORSECRETARY, rt::Text<200>)        \
  TQ_F(DATE_APPOINTED, int32_t)                 \
  TQ_F(DATE_APP_FILED, int32_t)                 \
  TQ_F(DATE_CHANGED, int32_t)                   \
  TQ_F(DATE_CHANGE_FILED, int32_t)              \
  TQ_F(DATE_LEFT, int32_t)                      \
  TQ_F(DATE_LEFT_FILED, int32_t)                \
  TQ_F(REASON_LEFT, rt::Text<200>)              \
  TQ_F(FIRSTDIRECTOR, uint8_t)                  \
  TQ_F(SHARETYPE1, rt::Text<100>)               \
  TQ_F(SHAREBALANCE1, rt::Text<100>)            \
  TQ_F(SHARETYPE2, rt::Text<100>)               \
  TQ_F(SHAREBALANCE2, rt::Text<100>)            \
  TQ_F(SHARETYPE3, rt::Text<100>)               \
  TQ_F(SHAREBALANCE3, rt::Text<100>)            \
  TQ_F(SHARETYPE4, rt::Text<100>)               \
  TQ_F(SHAREBALANCE4, rt::Text<100>)            \
  TQ_F(SHARETYPE5, rt::Text<100>)               \
  TQ_F(SHAREBALANCE5, rt::Text<100>)            \
  TQ_F(SHARETYPE6, rt::Text<100>)               \
  TQ_F(SHAREBALANCE6, rt::Text<100>)            \
  TQ_F(SHARETYPE7, rt::Text<100>)               \
  TQ_F(SHAREBALANCE7, rt::Text<100>)            \
  TQ_F(SHARETYPE8, rt::Text<100>)               \
  TQ_F(SHAREBALANCE8, rt::Text<100>)            \
  TQ_F(SHARETYPE9, rt::Text<100>)               \
  TQ_F(SHAREBALANCE9, rt::Text<100>)            \
  TQ_F(SHARETYPE10, rt::Text<100>)              \
  TQ_F(SHAREBALANCE10, rt::Text<100>)           \
  TQ_F(JOINTSHAREHOLDERTITLE, rt::Text<50>)     \
  TQ_F(JOINTSHAREHOLDERFORENAMES, rt::Text<50>) \
  TQ_F(JOINTSHAREHOLDERSURNAME, rt::Text<160>)  \
  TQ_F(NOTES, rt::Text<1000>)                   \
  TQ_F(TOTALPAYABLE1, rt::Text<100>)            \
  TQ_F(TOTALPAID1, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE2, rt::Text<100>)            \
  TQ_F(TOTALPAID2, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE3, rt::Text<100>)            \
  TQ_F(TOTALPAID3, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE4, rt::Text<100>)            \
  TQ_F(TOTALPAID4, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE5, rt::Text<100>)            \
  TQ_F(TOTALPAID5, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE6, rt::Text<100>)            \
  TQ_F(TOTALPAID6, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE7, rt::Text<100>)            \
  TQ_F(TOTALPAID7, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE8, rt::Text<100>)            \
  TQ_F(TOTALPAID8, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE9, rt::Text<100>)            \
  TQ_F(TOTALPAID9, rt::Text<100>)               \
  TQ_F(TOTALPAYABLE10, rt::Text<100>)           \
  TQ_F(TOTALPAID10, rt::Text<100>)

// One key over COMPANYNAME and then SURNAME. Duplicates are allowed, so two people with the same
// surname in one company are both kept. Case is ignored, so rows for "Acme Ltd" and for "ACME LTD"
// fall together in the key order.
#define TQ_DIRECTORSTOIMPORT_KEYS(TQ_K) \
  TQ_K(BYCOMPANY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYNAME SURNAME")

// Builds DIRECTORSTOIMPORT_RECORD; code reaches its fields with the DIRIMP prefix.
TQ_RECORD(DIRECTORSTOIMPORT_RECORD, TQ_DIRECTORSTOIMPORT_FIELDS, TQ_DIRECTORSTOIMPORT_KEYS)

TQ_TABLE(DIRECTORSTOIMPORT, DIRIMP, DIRECTORSTOIMPORT_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "dirimp.tps")
