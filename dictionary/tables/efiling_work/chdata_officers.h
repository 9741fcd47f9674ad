#pragma once
// CHDATA_OFFICERS: officers of one company in the Companies House data, each
// marked as present at Companies House, present in the system, or matched to an
// appointment and person: type, names, date of birth, nationality, occupation,
// address, corporate details, country of residence, service-address and foreign-
// address flags, appointment and resignation dates.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_OFFICERS_FIELDS(F)            \
  F(EXISTSINCH, uint8_t)                        \
  F(EXISTSINOWN, uint8_t)                       \
  F(MATCHED, uint8_t)                           \
  F(DIRECTORID, int32_t)                        \
  F(PERSONID, int32_t)                          \
  F(TYPE, rt::Text<20>)                         \
  F(CORPORATEINDICATOR, uint8_t)                \
  F(TITLE, rt::Text<50>)                        \
  F(SURNAME, rt::Text<160>)                     \
  F(FORENAME, rt::Text<50>)                     \
  F(HONOURS, rt::Text<50>)                      \
  F(DOB, int32_t)                               \
  F(NATIONALITY, rt::Text<50>)                  \
  F(OCCUPATION, rt::Text<50>)                   \
  F(PREMISE, rt::Text<100>)                     \
  F(STREET, rt::Text<100>)                      \
  F(THOROUGHFARE, rt::Text<100>)                \
  F(POSTTOWN, rt::Text<100>)                    \
  F(COUNTY, rt::Text<100>)                      \
  F(COUNTRYISO, rt::Text<10>)                   \
  F(COUNTRY, rt::Text<50>)                      \
  F(POSTCODE, rt::Text<15>)                     \
  F(CORPORATEEEA, uint8_t)                      \
  F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  F(CORPORATEREGNO, rt::Text<20>)               \
  F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  F(CORPORATELEGALFORM, rt::Text<50>)           \
  F(COUNTRYOFRESIDENCE, rt::Text<50>)           \
  F(SERVICEADDRESSIND, uint8_t)                 \
  F(FOREIGNADDRESS, uint8_t)                    \
  F(APPOINTMENTDATE, int32_t)                   \
  F(RESIGNATIONDATE, int32_t)

#define TQ_CHDATA_OFFICERS_KEYS(K)                                  \
  K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME FORENAME TITLE") \
  K(BYPERSONID, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")           \
  K(BYDIRECTORID, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID")

TQ_RECORD(CHDATA_OFFICERS_RECORD, TQ_CHDATA_OFFICERS_FIELDS, TQ_CHDATA_OFFICERS_KEYS)

TQ_TABLE(CHDATA_OFFICERS, CHDO, CHDATA_OFFICERS_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_Officers")
