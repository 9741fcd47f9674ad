/*
 * Describes the all-companies CSV export as one flat record of text fields with no keys. The field
 * list feeds TQ_RECORD, which builds the record type, and TQ_TABLE then ties that record to CSV
 * storage under the ACQ prefix. The file name is not a literal: the table is given the function
 * nameIn instantiated for FIL::QCOMPANY_FILE, so the name follows that variable.
 */
#pragma once
// ALLCOMPQUERY: CSV export of all companies with their details for outside
// software and the synchronisation (90 columns).
#include "dictionary/table_frame.h"

// Every field is text, including the dates, flags, identifiers, times and build number, so
// whatever fills a row must turn each value into a string first. All fields are 200 characters
// wide except GUID_3RDPARTY at 100 and NOTES at 1000. CLIENTREF and CLIENT_REF are two separate
// fields. The list expands in the order written, so moving, adding or removing an entry changes
// the field order that every use of this macro sees, and changes the count of 90.
#define TQ_ALLCOMPQUERY_FIELDS(TQ_F)     \
  TQ_F(NAME, rt::Text<200>)              \
  TQ_F(CORRESPADDRESS, rt::Text<200>)    \
  TQ_F(OLDNAME, rt::Text<200>)           \
  TQ_F(OLDLONGNAME, rt::Text<200>)       \
  TQ_F(REGNO, rt::Text<200>)             \
  TQ_F(GUID_3RDPARTY, rt::Text<100>)     \
  TQ_F(GROUPNAME, rt::Text<200>)         \
  TQ_F(DATEINCORP, rt::Text<200>)        \
  TQ_F(PRESENTERNAME, rt::Text<200>)     \
  TQ_F(ADD1, rt::Text<200>)              \
  TQ_F(ADD2, rt::Text<200>)              \
  TQ_F(ADD3, rt::Text<200>)              \
  TQ_F(ADD4, rt::Text<200>)              \
  TQ_F(ADD5, rt::Text<200>)              \
  TQ_F(ADD_COUNTRY, rt::Text<200>)       \
  TQ_F(TELEPHONE, rt::Text<200>)         \
  TQ_F(FAX, rt::Text<200>)               \
  TQ_F(DATE_LAST_AR, rt::Text<200>)      \
  TQ_F(DATE_LAST_ACS, rt::Text<200>)     \
  TQ_F(SICODE, rt::Text<200>)            \
  TQ_F(SICODE2, rt::Text<200>)           \
  TQ_F(SICODE3, rt::Text<200>)           \
  TQ_F(SICODE4, rt::Text<200>)           \
  TQ_F(CLIENTREF, rt::Text<200>)         \
  TQ_F(PAYE_REFERENCE, rt::Text<200>)    \
  TQ_F(TYPECOMPANY, rt::Text<200>)       \
  TQ_F(PLACEREG, rt::Text<200>)          \
  TQ_F(CONTACT, rt::Text<200>)           \
  TQ_F(REG_OFFICE_FLAG, rt::Text<200>)   \
  TQ_F(YEAR_END_DAY, rt::Text<200>)      \
  TQ_F(YEAR_END_MONTH, rt::Text<200>)    \
  TQ_F(COMPANYSEAL, rt::Text<200>)       \
  TQ_F(EXPORTED, rt::Text<200>)          \
  TQ_F(DORMANT_FLAG, rt::Text<200>)      \
  TQ_F(ARCHIVE_FLAG, rt::Text<200>)      \
  TQ_F(CLIENT_REF, rt::Text<200>)        \
  TQ_F(T1, rt::Text<200>)                \
  TQ_F(N1, rt::Text<200>)                \
  TQ_F(N2, rt::Text<200>)                \
  TQ_F(N3, rt::Text<200>)                \
  TQ_F(TODO, rt::Text<200>)              \
  TQ_F(DATE1, rt::Text<200>)             \
  TQ_F(DATE2, rt::Text<200>)             \
  TQ_F(DATE3, rt::Text<200>)             \
  TQ_F(DATE4, rt::Text<200>)             \
  TQ_F(DATE5, rt::Text<200>)             \
  TQ_F(DATE6, rt::Text<200>)             \
  TQ_F(DATE7, rt::Text<200>)             \
  TQ_F(DATE8, rt::Text<200>)             \
  TQ_F(DATE9, rt::Text<200>)             \
  TQ_F(DATE10, rt::Text<200>)            \
  TQ_F(DCOM1, rt::Text<200>)             \
  TQ_F(DCOM2, rt::Text<200>)             \
  TQ_F(DCOM3, rt::Text<200>)             \
  TQ_F(DCOM4, rt::Text<200>)             \
  TQ_F(DCOM5, rt::Text<200>)             \
  TQ_F(DCOM6, rt::Text<200>)             \
  TQ_F(DCOM7, rt::Text<200>)             \
  TQ_F(DCOM8, rt::Text<200>)             \
  TQ_F(DCOM9, rt::Text<200>)             \
  TQ_F(DCOM10, rt::Text<200>)            \
  TQ_F(DCOM_LAR, rt::Text<200>)          \
  TQ_F(DCOM_NEXTAR, rt::Text<200>)       \
  TQ_F(DCOMP_NEXTAC, rt::Text<200>)      \
  TQ_F(BANKNAME, rt::Text<200>)          \
  TQ_F(BANKADD1, rt::Text<200>)          \
  TQ_F(BANKADD2, rt::Text<200>)          \
  TQ_F(BANKADD3, rt::Text<200>)          \
  TQ_F(BANKADD4, rt::Text<200>)          \
  TQ_F(BANKADD5, rt::Text<200>)          \
  TQ_F(BANKADD6, rt::Text<200>)          \
  TQ_F(BANK_LETTERFLAG, rt::Text<200>)   \
  TQ_F(CONTACTSALUTATION, rt::Text<200>) \
  TQ_F(CONTACTADD1, rt::Text<200>)       \
  TQ_F(CONTACTADD2, rt::Text<200>)       \
  TQ_F(CONTACTADD3, rt::Text<200>)       \
  TQ_F(CONTACTADD4, rt::Text<200>)       \
  TQ_F(CONTACTADD5, rt::Text<200>)       \
  TQ_F(LASTFULLMEMDATE, rt::Text<200>)   \
  TQ_F(NEXTARDUEDATE, rt::Text<200>)     \
  TQ_F(NEXTARTODATE, rt::Text<200>)      \
  TQ_F(NEXTACSTODATE, rt::Text<200>)     \
  TQ_F(CHDATAFLAG, rt::Text<200>)        \
  TQ_F(DATECHECKED, rt::Text<200>)       \
  TQ_F(COMPANYID, rt::Text<200>)         \
  TQ_F(FILEACTION, rt::Text<200>)        \
  TQ_F(DATECHANGED, rt::Text<200>)       \
  TQ_F(TIMECHANGED, rt::Text<200>)       \
  TQ_F(SOFTWAREBUILDNO, rt::Text<200>)   \
  TQ_F(NOTES, rt::Text<1000>)

// No keys, so rows are not indexed. The empty macro must still be defined because TQ_RECORD is
// given it.
#define TQ_ALLCOMPQUERY_KEYS(TQ_K)

// Builds ALLCOMPQUERY_RECORD from the two lists. The table declared after it names its fields with
// the ACQ prefix, as in ACQ:NAME.
TQ_RECORD(ALLCOMPQUERY_RECORD, TQ_ALLCOMPQUERY_FIELDS, TQ_ALLCOMPQUERY_KEYS)

TQ_TABLE(ALLCOMPQUERY, ACQ, ALLCOMPQUERY_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::QCOMPANY_FILE>)
