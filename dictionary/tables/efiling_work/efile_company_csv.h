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
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_EFILE_COMPANY_CSV_FIELDS(F)          \
  F(FIRMACCOUNTNO, rt::Text<20>)                \
  F(FIRMNAME, rt::Text<200>)                    \
  F(EFILEREF, rt::Text<50>)                     \
  F(CACNO, rt::Text<6>)                         \
  F(FORMREF, rt::Text<20>)                      \
  F(EMAIL, rt::Text<200>)                       \
  F(SOFTWAREPACKAGE, rt::Text<50>)              \
  F(COMPANYNAME, rt::Text<200>)                 \
  F(COMPANYNUMBER, rt::Text<20>)                \
  F(ADD1, rt::Text<50>)                         \
  F(ADD2, rt::Text<50>)                         \
  F(ADD3, rt::Text<50>)                         \
  F(ADD4, rt::Text<50>)                         \
  F(ADD5, rt::Text<50>)                         \
  F(ADDCOUNTRY, rt::Text<50>)                   \
  F(CHARGE_FILING, rt::Dec<7,2>)                \
  F(CHARGE_FEES, rt::Dec<7,2>)                  \
  F(CHARGE_VAT, rt::Dec<7,2>)                   \
  F(CHARGE_TOTAL, rt::Dec<7,2>)                 \
  F(REFERENCE, rt::Text<200>)                   \
  F(APPOINTMENT_DATE, rt::Text<200>)            \
  F(APPOINTMENT_TYPE, rt::Text<200>)            \
  F(DIRECTOR_TITLE, rt::Text<200>)              \
  F(CORPORATE_INDICATOR, rt::Text<200>)         \
  F(CORPORATE_AUTH_SURNAME, rt::Text<200>)      \
  F(CORPORATE_AUTH_FORENAME, rt::Text<200>)     \
  F(DIRECTOR_SURNAME, rt::Text<200>)            \
  F(DIRECTOR_FORENAMES, rt::Text<200>)          \
  F(DIRECTOR_DOB, rt::Text<200>)                \
  F(PREVIOUS_SURNAME, rt::Text<200>)            \
  F(PREVIOUS_FORENAMES, rt::Text<200>)          \
  F(NATIONALITY, rt::Text<200>)                 \
  F(OCCUPATION, rt::Text<200>)                  \
  F(DIRECTOR_ADD1, rt::Text<200>)               \
  F(DIRECTOR_ADD2, rt::Text<200>)               \
  F(DIRECTOR_ADD3, rt::Text<200>)               \
  F(DIRECTOR_TOWN, rt::Text<200>)               \
  F(DIRECTOR_COUNTY, rt::Text<200>)             \
  F(DIRECTOR_COUNTRY, rt::Text<200>)            \
  F(DIRECTOR_POSTCODE, rt::Text<200>)           \
  F(PAD_CODE1, rt::Text<200>)                   \
  F(PAD_DATA1, rt::Text<200>)                   \
  F(PAD_CODE2, rt::Text<200>)                   \
  F(PAD_DATA2, rt::Text<200>)                   \
  F(PAD_CODE3, rt::Text<200>)                   \
  F(PAD_DATA3, rt::Text<200>)                   \
  F(DATE_TERMINATION, rt::Text<200>)            \
  F(NAME_CHANGE, rt::Text<200>)                 \
  F(ADDRESS_CHANGE, rt::Text<200>)              \
  F(OTHER_DIRECTORSHIPS_CHANGE, rt::Text<200>)  \
  F(OTHER_CHANGE, rt::Text<200>)                \
  F(OTHER_CHANGE_TEXT, rt::Text<200>)           \
  F(PREV_TITLE, rt::Text<200>)                  \
  F(PREV_FORENAME, rt::Text<200>)               \
  F(PREV_SURNAME, rt::Text<200>)                \
  F(DATE_CHANGE, rt::Text<20>)                  \
  F(DATEFROM, rt::Text<20>)                     \
  F(DATETO, rt::Text<20>)                       \
  F(AUTHORISERDESIGNATION, rt::Text<50>)        \
  F(ADDCOUNTRYISO, rt::Text<10>)                \
  F(DIRECTOR_COUNTRYISO, rt::Text<10>)          \
  F(SERVICEADDRESS1, rt::Text<200>)             \
  F(SERVICEADDRESS2, rt::Text<200>)             \
  F(SERVICEADDRESS3, rt::Text<200>)             \
  F(SERVICEADDRESSTOWN, rt::Text<200>)          \
  F(SERVICEADDRESSCOUNTY, rt::Text<200>)        \
  F(SERVICEADDRESSPOSTCODE, rt::Text<200>)      \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  F(SERVICEADDRESSCOUNTRY, rt::Text<200>)       \
  F(CORPORATEEEA, rt::Text<20>)                 \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  F(CORPORATEREGNO, rt::Text<20>)               \
  F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  F(CORPORATELEGALFORM, rt::Text<50>)           \
  F(CHANGE_SERVICE_ADDRESS, rt::Text<20>)       \
  F(CHANGE_OCCUPATION, rt::Text<20>)            \
  F(CHANGE_NATIONALITY, rt::Text<20>)           \
  F(CHANGE_COUNTRYOFRESIDENCE, rt::Text<20>)    \
  F(CHANGE_EEA_PLACEREG, rt::Text<20>)          \
  F(CHANGE_EEA_REGNO, rt::Text<20>)             \
  F(CHANGE_EEA_LAWGOV, rt::Text<20>)            \
  F(CHANGE_EEA_LEGALFORM, rt::Text<20>)         \
  F(CHANGE_LLP_STATUS, rt::Text<20>)

#define TQ_EFILE_COMPANY_CSV_KEYS(K)

TQ_RECORD(EFILE_COMPANY_CSV_RECORD, TQ_EFILE_COMPANY_CSV_FIELDS, TQ_EFILE_COMPANY_CSV_KEYS)

TQ_TABLE(EFILE_COMPANY_CSV, EFILE, EFILE_COMPANY_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EFILE>, .quote = '|')
