/*
 * Describes an officer appointment as 74 typed columns, turns that list into XDIRECTORS_RECORD
 * through TQ_RECORD with an empty key list, and declares the XDIRECTORS table under the XDIR
 * prefix with Csv storage and a file name from nameIn<tq::XXDIRECTORS>. The list is an X-macro:
 * each use passes in a macro that is applied once per entry, top to bottom, so adding a column
 * means adding one F(NAME, type) line and ending the line before it with a backslash. Its
 * parameters are F and K instead of TQ_F and TQ_K; parameter names are local to each macro, so
 * this changes nothing.
 */
#pragma once
// XDIRECTORS: layout of an officer appointment (DIRECTORS), with the person's
// corporate, protected-address and service-address details.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

// Flags are typed unevenly: CORP_INDICATOR, EXCLUDEFROMOTHERDIRS and SERVICEADDRESSOPTION are
// one-character text, while CONFIDENTIALADDRESS, IMPORTEDFROM3RDPARTY and CORPORATEEEA are uint8_t
// and USEPERSONPAD is int16_t, so code reading a flag must match the declared type. Dates,
// including DATE_BIRTH and the appointed and left dates, are rt::Text<10>. The home address is
// ADD1 to ADD5 plus ADD_COUNTRY and ADD_LINE3, and the service address is a separate block of
// seven SERVICEADDRESS columns with its own option and ISO columns.
#define TQ_XDIRECTORS_FIELDS(F)                 \
  F(COMPANYID, int32_t)                         \
  F(DIRECTORID, int32_t)                        \
  F(DIRECTORFLAG, rt::Text<30>)                 \
  F(GROUPID, rt::Text<20>)                      \
  F(SURNAME, rt::Text<160>)                     \
  F(FORENAMES, rt::Text<50>)                    \
  F(TITLE, rt::Text<50>)                        \
  F(HONOURS, rt::Text<50>)                      \
  F(PREVIOUS_NAME, rt::Text<160>)               \
  F(PREVIOUS_FORENAME, rt::Text<50>)            \
  F(BUSINESS_OCCUPATION, rt::Text<50>)          \
  F(NATIONAILTY, rt::Text<50>)                  \
  F(DATE_BIRTH, rt::Text<10>)                   \
  F(ADD1, rt::Text<50>)                         \
  F(ADD2, rt::Text<50>)                         \
  F(ADD3, rt::Text<50>)                         \
  F(ADD4, rt::Text<50>)                         \
  F(ADD5, rt::Text<50>)                         \
  F(ADD_COUNTRY, rt::Text<50>)                  \
  F(DATE_APPOINTED, rt::Text<10>)               \
  F(DATE_APP_FILED, rt::Text<10>)               \
  F(DATE_LEFT, rt::Text<10>)                    \
  F(DATE_LEFT_FILED, rt::Text<10>)              \
  F(REASON_LEFT, rt::Text<80>)                  \
  F(D_1, rt::Text<10>)                          \
  F(D_2, rt::Text<10>)                          \
  F(S_1, rt::Text<50>)                          \
  F(S_2, rt::Text<50>)                          \
  F(N_1, int32_t)                               \
  F(N_2, int32_t)                               \
  F(USER_1, rt::Text<50>)                       \
  F(USER_2, rt::Text<50>)                       \
  F(USER_3, rt::Text<50>)                       \
  F(NOTES, rt::Text<4000>)                      \
  F(CORP_INDICATOR, rt::Text<1>)                \
  F(PAD_1, rt::Text<3>)                         \
  F(PAD_2, rt::Text<3>)                         \
  F(PAD_3, rt::Text<3>)                         \
  F(PAD_4, rt::Text<3>)                         \
  F(PAD_5, rt::Text<3>)                         \
  F(PAD_6, rt::Text<3>)                         \
  F(PAD_7, rt::Text<3>)                         \
  F(PAD_8, rt::Text<3>)                         \
  F(PAD_9, rt::Text<3>)                         \
  F(PAD_10, rt::Text<3>)                        \
  F(COMPANY_PERSON_SURNAME, rt::Text<160>)      \
  F(COMPANY_PERSON_FORENAMES, rt::Text<50>)     \
  F(ADD_LINE3, rt::Text<50>)                    \
  F(USEPERSONPAD, int16_t)                      \
  F(CONFIDENTIALADDRESS, uint8_t)               \
  F(DIRINTNOTES, rt::Text<4000>)                \
  F(EXCLUDEFROMOTHERDIRS, rt::Text<1>)          \
  F(PERSONUNIQUEREF, rt::Text<250>)             \
  F(SERVICEADDRESSOPTION, rt::Text<1>)          \
  F(SERVICEADDRESS1, rt::Text<50>)              \
  F(SERVICEADDRESS2, rt::Text<50>)              \
  F(SERVICEADDRESS3, rt::Text<50>)              \
  F(SERVICEADDRESSTOWN, rt::Text<50>)           \
  F(SERVICEADDRESSCOUNTY, rt::Text<50>)         \
  F(SERVICEADDRESSPOSTCODE, rt::Text<50>)       \
  F(SERVICEADDRESSCOUNTRY, rt::Text<50>)        \
  F(OVERRIDEOCCUPATION, rt::Text<50>)           \
  F(UNIQUEREF, rt::Text<250>)                   \
  F(GUID_3RDPARTY, rt::Text<100>)               \
  F(IMPORTEDFROM3RDPARTY, uint8_t)              \
  F(COUNTRYISO, rt::Text<10>)                   \
  F(SERVICEADDRESSCOUNTRYISO, rt::Text<10>)     \
  F(CORPORATEEEA, uint8_t)                      \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  F(CORPORATEREGNO, rt::Text<20>)               \
  F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  F(CORPORATELEGALFORM, rt::Text<50>)           \
  F(NI_NUMBER, rt::Text<20>)                    \
  F(EMAIL, rt::Text<50>)

// Expands to nothing, so the record declares no keys.
#define TQ_XDIRECTORS_KEYS(K)

TQ_RECORD(XDIRECTORS_RECORD, TQ_XDIRECTORS_FIELDS, TQ_XDIRECTORS_KEYS)

TQ_TABLE(XDIRECTORS, XDIR, XDIRECTORS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::XXDIRECTORS>)
