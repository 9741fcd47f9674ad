#pragma once
// DIRECTORSTOIMPORT: in-memory list of the officers and members read from an
// import file before they are imported: company, references and GUIDs, names,
// membership details, previous names, occupation, nationality
// (DIRIMP:NATIONAILTY), date of birth, address, service address, corporate details
// and appointment and holding details.
#include "dictionary/table_frame.h"

#define TQ_DIRECTORSTOIMPORT_FIELDS(F)       \
  F(COMPANYNAME, rt::Text<200>)              \
  F(COMPANYREGNO, rt::Text<200>)             \
  F(DIRUNIQUEREF, rt::Text<250>)             \
  F(DIRECTORGUID_3RDPARTY, rt::Text<100>)    \
  F(REFERENCE, rt::Text<200>)                \
  F(SURNAME, rt::Text<160>)                  \
  F(FORENAMES, rt::Text<200>)                \
  F(FILEDAS, rt::Text<250>)                  \
  F(TITLE, rt::Text<200>)                    \
  F(HONOURS, rt::Text<200>)                  \
  F(MEMBERFOLIO, rt::Text<20>)               \
  F(CH_MEMBERREFERENCENO, rt::Text<50>)      \
  F(LLP_DESIGNATEDMEMBER, rt::Text<50>)      \
  F(PREVIOUS_NAME, rt::Text<160>)            \
  F(PREVIOUS_FORENAME, rt::Text<200>)        \
  F(PREVIOUS_TITLE, rt::Text<200>)           \
  F(PREVIOUS_HONOURS, rt::Text<200>)         \
  F(BUSINESS_OCCUPATION, rt::Text<200>)      \
  F(NATIONAILTY, rt::Text<200>)              \
  F(DATE_BIRTH, int32_t)                     \
  F(ADDRESS1, rt::Text<200>)                 \
  F(ADDRESS2, rt::Text<200>)                 \
  F(ADDRESS3, rt::Text<200>)                 \
  F(ADDRESSTOWN, rt::Text<200>)              \
  F(ADDRESSCOUNTY, rt::Text<200>)            \
  F(ADDRESSPOSTCODE, rt::Text<200>)          \
  F(ADDRESSCOUNTRY, rt::Text<200>)           \
  F(SERVICEADDRESSOPTION, rt::Text<200>)     \
  F(SERVICEADDRESS1, rt::Text<50>)           \
  F(SERVICEADDRESS2, rt::Text<50>)           \
  F(SERVICEADDRESS3, rt::Text<50>)           \
  F(SERVICEADDRESSTOWN, rt::Text<50>)        \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)      \
  F(SERVICEADDRESSPOSTCODE, rt::Text<15>)    \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)     \
  F(EMAIL, rt::Text<200>)                    \
  F(PAYEENAME, rt::Text<100>)                \
  F(NI_NUMBER, rt::Text<200>)                \
  F(BACSREF, rt::Text<200>)                  \
  F(SORTCODE, rt::Text<200>)                 \
  F(ACCOUNTNO, rt::Text<200>)                \
  F(PAYEECOMMENTS, rt::Text<200>)            \
  F(CORPORATE_INDICATOR, uint8_t)            \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)   \
  F(COMPANY_PERSON_FORENAMES, rt::Text<200>) \
  F(DIRECTORSECRETARY, rt::Text<200>)        \
  F(DATE_APPOINTED, int32_t)                 \
  F(DATE_APP_FILED, int32_t)                 \
  F(DATE_CHANGED, int32_t)                   \
  F(DATE_CHANGE_FILED, int32_t)              \
  F(DATE_LEFT, int32_t)                      \
  F(DATE_LEFT_FILED, int32_t)                \
  F(REASON_LEFT, rt::Text<200>)              \
  F(FIRSTDIRECTOR, uint8_t)                  \
  F(SHARETYPE1, rt::Text<100>)               \
  F(SHAREBALANCE1, rt::Text<100>)            \
  F(SHARETYPE2, rt::Text<100>)               \
  F(SHAREBALANCE2, rt::Text<100>)            \
  F(SHARETYPE3, rt::Text<100>)               \
  F(SHAREBALANCE3, rt::Text<100>)            \
  F(SHARETYPE4, rt::Text<100>)               \
  F(SHAREBALANCE4, rt::Text<100>)            \
  F(SHARETYPE5, rt::Text<100>)               \
  F(SHAREBALANCE5, rt::Text<100>)            \
  F(SHARETYPE6, rt::Text<100>)               \
  F(SHAREBALANCE6, rt::Text<100>)            \
  F(SHARETYPE7, rt::Text<100>)               \
  F(SHAREBALANCE7, rt::Text<100>)            \
  F(SHARETYPE8, rt::Text<100>)               \
  F(SHAREBALANCE8, rt::Text<100>)            \
  F(SHARETYPE9, rt::Text<100>)               \
  F(SHAREBALANCE9, rt::Text<100>)            \
  F(SHARETYPE10, rt::Text<100>)              \
  F(SHAREBALANCE10, rt::Text<100>)           \
  F(JOINTSHAREHOLDERTITLE, rt::Text<50>)     \
  F(JOINTSHAREHOLDERFORENAMES, rt::Text<50>) \
  F(JOINTSHAREHOLDERSURNAME, rt::Text<160>)  \
  F(NOTES, rt::Text<1000>)                   \
  F(TOTALPAYABLE1, rt::Text<100>)            \
  F(TOTALPAID1, rt::Text<100>)               \
  F(TOTALPAYABLE2, rt::Text<100>)            \
  F(TOTALPAID2, rt::Text<100>)               \
  F(TOTALPAYABLE3, rt::Text<100>)            \
  F(TOTALPAID3, rt::Text<100>)               \
  F(TOTALPAYABLE4, rt::Text<100>)            \
  F(TOTALPAID4, rt::Text<100>)               \
  F(TOTALPAYABLE5, rt::Text<100>)            \
  F(TOTALPAID5, rt::Text<100>)               \
  F(TOTALPAYABLE6, rt::Text<100>)            \
  F(TOTALPAID6, rt::Text<100>)               \
  F(TOTALPAYABLE7, rt::Text<100>)            \
  F(TOTALPAID7, rt::Text<100>)               \
  F(TOTALPAYABLE8, rt::Text<100>)            \
  F(TOTALPAID8, rt::Text<100>)               \
  F(TOTALPAYABLE9, rt::Text<100>)            \
  F(TOTALPAID9, rt::Text<100>)               \
  F(TOTALPAYABLE10, rt::Text<100>)           \
  F(TOTALPAID10, rt::Text<100>)

#define TQ_DIRECTORSTOIMPORT_KEYS(K) \
  K(BYCOMPANY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYNAME SURNAME")

TQ_RECORD(DIRECTORSTOIMPORT_RECORD, TQ_DIRECTORSTOIMPORT_FIELDS, TQ_DIRECTORSTOIMPORT_KEYS)

TQ_TABLE(DIRECTORSTOIMPORT, DIRIMP, DIRECTORSTOIMPORT_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "dirimp.tps")
