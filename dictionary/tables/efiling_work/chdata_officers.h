#pragma once
// CHDATA_OFFICERS: officers of one company in the Companies House data, each
// marked as present at Companies House, present in the system, or matched to an
// appointment and person: type, names, date of birth, nationality, occupation,
// address, corporate details, country of residence, service-address and foreign-
// address flags, appointment and resignation dates.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_OFFICERS_FIELDS(TQ_F)            \
  TQ_F(EXISTSINCH, uint8_t)                        \
  TQ_F(EXISTSINOWN, uint8_t)                       \
  TQ_F(MATCHED, uint8_t)                           \
  TQ_F(DIRECTORID, int32_t)                        \
  TQ_F(PERSONID, int32_t)                          \
  TQ_F(TYPE, rt::Text<20>)                         \
  TQ_F(CORPORATEINDICATOR, uint8_t)                \
  TQ_F(TITLE, rt::Text<50>)                        \
  TQ_F(SURNAME, rt::Text<160>)                     \
  TQ_F(FORENAME, rt::Text<50>)                     \
  TQ_F(HONOURS, rt::Text<50>)                      \
  TQ_F(DOB, int32_t)                               \
  TQ_F(NATIONALITY, rt::Text<50>)                  \
  TQ_F(OCCUPATION, rt::Text<50>)                   \
  TQ_F(PREMISE, rt::Text<100>)                     \
  TQ_F(STREET, rt::Text<100>)                      \
  TQ_F(THOROUGHFARE, rt::Text<100>)                \
  TQ_F(POSTTOWN, rt::Text<100>)                    \
  TQ_F(COUNTY, rt::Text<100>)                      \
  TQ_F(COUNTRYISO, rt::Text<10>)                   \
  TQ_F(COUNTRY, rt::Text<50>)                      \
  TQ_F(POSTCODE, rt::Text<15>)                     \
  TQ_F(CORPORATEEEA, uint8_t)                      \
  TQ_F(CORPORATEPLACEOFREGISTRATION, rt::Text<50>) \
  TQ_F(CORPORATEREGNO, rt::Text<20>)               \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)         \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)           \
  TQ_F(COUNTRYOFRESIDENCE, rt::Text<50>)           \
  TQ_F(SERVICEADDRESSIND, uint8_t)                 \
  TQ_F(FOREIGNADDRESS, uint8_t)                    \
  TQ_F(APPOINTMENTDATE, int32_t)                   \
  TQ_F(RESIGNATIONDATE, int32_t)

#define TQ_CHDATA_OFFICERS_KEYS(TQ_K)                                  \
  TQ_K(BYNAME, rt::KEY_DUP | rt::KEY_NOCASE, "SURNAME FORENAME TITLE") \
  TQ_K(BYPERSONID, rt::KEY_DUP | rt::KEY_NOCASE, "PERSONID")           \
  TQ_K(BYDIRECTORID, rt::KEY_DUP | rt::KEY_NOCASE, "DIRECTORID")

TQ_RECORD(CHDATA_OFFICERS_RECORD, TQ_CHDATA_OFFICERS_FIELDS, TQ_CHDATA_OFFICERS_KEYS)

TQ_TABLE(CHDATA_OFFICERS, CHDO, CHDATA_OFFICERS_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_Officers")
