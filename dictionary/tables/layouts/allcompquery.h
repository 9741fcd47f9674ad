#pragma once
// ALLCOMPQUERY: CSV export of all companies with their details for outside
// software and the synchronisation (90 columns).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_ALLCOMPQUERY_FIELDS(F)     \
  F(NAME, rt::Text<200>)              \
  F(CORRESPADDRESS, rt::Text<200>)    \
  F(OLDNAME, rt::Text<200>)           \
  F(OLDLONGNAME, rt::Text<200>)       \
  F(REGNO, rt::Text<200>)             \
  F(GUID_3RDPARTY, rt::Text<100>)     \
  F(GROUPNAME, rt::Text<200>)         \
  F(DATEINCORP, rt::Text<200>)        \
  F(PRESENTERNAME, rt::Text<200>)     \
  F(ADD1, rt::Text<200>)              \
  F(ADD2, rt::Text<200>)              \
  F(ADD3, rt::Text<200>)              \
  F(ADD4, rt::Text<200>)              \
  F(ADD5, rt::Text<200>)              \
  F(ADD_COUNTRY, rt::Text<200>)       \
  F(TELEPHONE, rt::Text<200>)         \
  F(FAX, rt::Text<200>)               \
  F(DATE_LAST_AR, rt::Text<200>)      \
  F(DATE_LAST_ACS, rt::Text<200>)     \
  F(SICODE, rt::Text<200>)            \
  F(SICODE2, rt::Text<200>)           \
  F(SICODE3, rt::Text<200>)           \
  F(SICODE4, rt::Text<200>)           \
  F(CLIENTREF, rt::Text<200>)         \
  F(PAYE_REFERENCE, rt::Text<200>)    \
  F(TYPECOMPANY, rt::Text<200>)       \
  F(PLACEREG, rt::Text<200>)          \
  F(CONTACT, rt::Text<200>)           \
  F(REG_OFFICE_FLAG, rt::Text<200>)   \
  F(YEAR_END_DAY, rt::Text<200>)      \
  F(YEAR_END_MONTH, rt::Text<200>)    \
  F(COMPANYSEAL, rt::Text<200>)       \
  F(EXPORTED, rt::Text<200>)          \
  F(DORMANT_FLAG, rt::Text<200>)      \
  F(ARCHIVE_FLAG, rt::Text<200>)      \
  F(CLIENT_REF, rt::Text<200>)        \
  F(T1, rt::Text<200>)                \
  F(N1, rt::Text<200>)                \
  F(N2, rt::Text<200>)                \
  F(N3, rt::Text<200>)                \
  F(TODO, rt::Text<200>)              \
  F(DATE1, rt::Text<200>)             \
  F(DATE2, rt::Text<200>)             \
  F(DATE3, rt::Text<200>)             \
  F(DATE4, rt::Text<200>)             \
  F(DATE5, rt::Text<200>)             \
  F(DATE6, rt::Text<200>)             \
  F(DATE7, rt::Text<200>)             \
  F(DATE8, rt::Text<200>)             \
  F(DATE9, rt::Text<200>)             \
  F(DATE10, rt::Text<200>)            \
  F(DCOM1, rt::Text<200>)             \
  F(DCOM2, rt::Text<200>)             \
  F(DCOM3, rt::Text<200>)             \
  F(DCOM4, rt::Text<200>)             \
  F(DCOM5, rt::Text<200>)             \
  F(DCOM6, rt::Text<200>)             \
  F(DCOM7, rt::Text<200>)             \
  F(DCOM8, rt::Text<200>)             \
  F(DCOM9, rt::Text<200>)             \
  F(DCOM10, rt::Text<200>)            \
  F(DCOM_LAR, rt::Text<200>)          \
  F(DCOM_NEXTAR, rt::Text<200>)       \
  F(DCOMP_NEXTAC, rt::Text<200>)      \
  F(BANKNAME, rt::Text<200>)          \
  F(BANKADD1, rt::Text<200>)          \
  F(BANKADD2, rt::Text<200>)          \
  F(BANKADD3, rt::Text<200>)          \
  F(BANKADD4, rt::Text<200>)          \
  F(BANKADD5, rt::Text<200>)          \
  F(BANKADD6, rt::Text<200>)          \
  F(BANK_LETTERFLAG, rt::Text<200>)   \
  F(CONTACTSALUTATION, rt::Text<200>) \
  F(CONTACTADD1, rt::Text<200>)       \
  F(CONTACTADD2, rt::Text<200>)       \
  F(CONTACTADD3, rt::Text<200>)       \
  F(CONTACTADD4, rt::Text<200>)       \
  F(CONTACTADD5, rt::Text<200>)       \
  F(LASTFULLMEMDATE, rt::Text<200>)   \
  F(NEXTARDUEDATE, rt::Text<200>)     \
  F(NEXTARTODATE, rt::Text<200>)      \
  F(NEXTACSTODATE, rt::Text<200>)     \
  F(CHDATAFLAG, rt::Text<200>)        \
  F(DATECHECKED, rt::Text<200>)       \
  F(COMPANYID, rt::Text<200>)         \
  F(FILEACTION, rt::Text<200>)        \
  F(DATECHANGED, rt::Text<200>)       \
  F(TIMECHANGED, rt::Text<200>)       \
  F(SOFTWAREBUILDNO, rt::Text<200>)   \
  F(NOTES, rt::Text<1000>)

#define TQ_ALLCOMPQUERY_KEYS(K)

TQ_RECORD(ALLCOMPQUERY_RECORD, TQ_ALLCOMPQUERY_FIELDS, TQ_ALLCOMPQUERY_KEYS)

TQ_TABLE(ALLCOMPQUERY, ACQ, ALLCOMPQUERY_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::QCOMPANY_FILE>)
