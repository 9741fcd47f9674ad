/*
 * Declares EFILE, a CSV table with no keys that holds one flat record for a form; its file name
 * comes from tq::tables::nameIn<FIL::EFILE>, and '|' is the quote character. The field list runs
 * from presenter and company data, through the charges, to the officer, change and 2009 change
 * fields. All fields are text except the four charges, which are Dec<7,2>. The table prefix EFILE
 * and the constant FIL::EFILE share a name but are separate identifiers.
 */
#pragma once
// EFILE_COMPANY_CSV: work record of one form being e-filed or printed: the
// presenter's firm account and name, references, company authentication code
// (EFILE:CACNO, text 6), form reference, e-mail, software package, the company's
// name, number and registered office, the charges, and the officer and change
// details of the form (appointment date and type, names, date of birth, previous
// names, nationality, occupation, address, personal authentication codes and data,
// termination date, the kinds of change with their text, dates, the authoriser's
// designation, service address, corporate details and the change flags of the 2009
// forms).
#include "dictionary/table_frame.h"

// CHARGE_FILING, CHARGE_FEES, CHARGE_VAT and CHARGE_TOTAL are four separate decimals; nothing in
// the record ties the total to the other three, so each must be set on its own. APPOINTMENT_DATE,
// DIRECTOR_DOB and DATE_TERMINATION are Text<200>, while DATE_CHANGE, DATEFROM and DATETO are
// Text<20>. The company address is ADD1 to ADD5 plus ADDCOUNTRY. PAD_CODE and PAD_DATA come in
// three numbered pairs. Earlier names are held twice, as PREVIOUS_SURNAME and PREVIOUS_FORENAMES
// and as PREV_TITLE, PREV_FORENAME and PREV_SURNAME; these are distinct columns, so setting one
// set leaves the other unchanged. The CHANGE_ flags are Text<20>, not uint8_t.
#define TQ_EFILE_COMPANY_CSV_FIELDS(TQ_F)          \
  TQ_F(FIRMACCOUNTNO, rt::Text<20>)                \
  TQ_F(FIRMNAME, rt::Text<200>)                    \
  TQ_F(EFILEREF, rt::Text<50>)                     \
  TQ_F(CACNO, rt::Text<6>)                         \
  TQ_F(FORMREF, rt::Text<20>)                      \
  TQ_F(EMAIL, rt::Text<200>)                       \
  TQ_F(SOFTWAREPACKAGE, rt::Text<50>)              \
  TQ_F(COMPANYNAME, rt::Text<200>)                 \
  TQ_F(COMPANYNUMBER, rt::Text<20>)                \
  TQ_F(ADD1, rt::Text<50>)                         \
  TQ_F(ADD2, rt::Text<50>)                         \
  TQ_F(ADD3, rt::Text<50>)                         \
  TQ_F(ADD4, rt::Text<50>)                         \
  TQ_F(ADD5, rt::Text<50>)                         \
  TQ_F(ADDCOUNTRY, rt::Text<50>)                   \
  TQ_F(CHARGE_FILING, rt::Dec<7,2>)                \
  TQ_F(CHARGE_FEES, rt::Dec<7,2>)                  \
  TQ_F(CHARGE_VAT, rt::Dec<7,2>)                   \
  TQ_F(CHARGE_TOTAL, rt::Dec<7,2>)                 \
  TQ_F(REFERENCE, rt::Text<200>)                   \
  TQ_F(APPOINTMENT_DATE, rt::Text<200>)            \
  TQ_F(APPOINTMENT_TYPE, rt::Text<200>)            \
  TQ_F(DIRECTOR_TITLE, rt::Text<200>)              \
  TQ_F(CORPORATE_INDICATOR, rt::Text<200>)         \
  TQ_F(CORPORATE_AUTH_SURNAME, rt::Text<200>)      \
  TQ_F(CORPORATE_AUTH_FORENAME, rt::Text<200>)     \
  TQ_F(DIRECTOR_SURNAME, rt::Text<200>)            \
  TQ_F(DIRECTOR_FORENAMES, rt::Text<200>)          \
  TQ_F(DIRECTOR_DOB, rt::Text<200>)                \
  TQ_F(PREVIOUS_SURNAME, rt::Text<200>)            \
  TQ_F(PREVIOUS_FORENAMES, rt::Text<200>)          \
  TQ_F(NATIONALITY, rt::Text<200>)                 \
  TQ_F(OCCUPATION, rt::Text<200>)                  \
  TQ_F(DIRECTOR_ADD1, rt::Text<200>)               \
  TQ_F(DIRECTOR_ADD2, rt::Text<200>)               \
  TQ_F(DIRECTOR_ADD3, rt::Text<200>)               \
  TQ_F(DIRECTOR_TOWN, rt::Text<200>)               \
  TQ_F(DIRECTOR_COUNTY, rt::Text<200>)             \
  TQ_F(DIRECTOR_COUNTRY, rt::Text<200>)            \
  TQ_F(DIRECTOR_POSTCODE, rt::Text<200>)           \
  TQ_F(PAD_CODE1, rt::Text<200>)                   \
  TQ_F(PAD_DATA1, rt::Text<200>)                   \
  TQ_F(PAD_CODE2, rt::Text<200>)                   \
  TQ_F(PAD_DATA2, rt::Text<200>)                   \
  TQ_F(PAD_CODE3, rt::Text<200>)                   \
  TQ_F(PAD_DATA3, rt::Text<200>)                   \
  TQ_F(DATE_TERMINATION, rt::Text<200>)            \
  TQ_F(NAME_CHANGE, rt::Text<200>)                 \
  TQ_F(ADDRESS_CHANGE, rt::Text<200>)              \
  TQ_F(OTHER_DIRECTORSHIPS_CHANGE, rt::Text<200>)  \
  TQ_F(OTHER_CHANGE, rt::Text<200>)                \
  TQ_F(OTHER_CHANGE_TEXT, rt::Text<200>)           \
  TQ_F(PREV_TITLE, rt::Text<200>)                  \
  TQ_F(PREV_FORENAME, rt::Text<200>)               \
  TQ_F(PREV_SURNAME, rt::Text<200>)                \
  TQ_F(DATE_CHANGE, rt::Text<20>)                  \
  TQ_F(DATEFROM, rt::Text<20>)                     \
  TQ_F(DATETO, rt::Text<20>)                       \
  TQ_F(AUTHORISERDESIGNATION, rt::Text<50>)        \
  TQ_F(ADDCOUNTRYISO, rt::Text<10>)                \
  TQ_F(DIRECTOR_COUNTRYISO, rt::Text<10>)          \
  TQ_F(SERVICEADDRESS1, rt::Text<200>)             \
  TQ_F(SERVICEADDRESS2, rt::Text<200>)             \
  TQ_F(SERVICEADDRESS3, rt::Text<200>)             \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<200>)          \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<200>)        \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<200>)      \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<200>)       \
  TQ_F(CORPORATEEEA, rt::Text<20>)                 \
  TQ_F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  TQ_F(CORPORATEREGNO, rt::Text<20>)               \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)           \
  TQ_F(CHANGE_SERVICE_ADDRESS, rt::Text<20>)       \
  TQ_F(CHANGE_OCCUPATION, rt::Text<20>)            \
  TQ_F(CHANGE_NATIONALITY, rt::Text<20>)           \
  TQ_F(CHANGE_COUNTRYOFRESIDENCE, rt::Text<20>)    \
  TQ_F(CHANGE_EEA_PLACEREG, rt::Text<20>)          \
  TQ_F(CHANGE_EEA_REGNO, rt::Text<20>)             \
  TQ_F(CHANGE_EEA_LAWGOV, rt::Text<20>)            \
  TQ_F(CHANGE_EEA_LEGALFORM, rt::Text<20>)         \
  TQ_F(CHANGE_LLP_STATUS, rt::Text<20>)

// Defined empty, so TQ_RECORD receives no key entries for this record.
#define TQ_EFILE_COMPANY_CSV_KEYS(TQ_K)

// fileNameOf takes the address of the nameIn specialisation for FIL::EFILE, so the name comes from
// calling that function rather than from a literal string, as it does in the log tables' fileName.
TQ_RECORD(EFILE_COMPANY_CSV_RECORD, TQ_EFILE_COMPANY_CSV_FIELDS, TQ_EFILE_COMPANY_CSV_KEYS)

TQ_TABLE(EFILE_COMPANY_CSV, EFILE, EFILE_COMPANY_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EFILE>, .quote = '|')
