/*
 * Declares CHDC, an in-memory table whose record is built from one field list and an empty key
 * list. The record starts with two int32_t fields, ID and COM_COID, ahead of the company data.
 * Addresses are grouped by field-name prefix: REGOFFICEADD_, SAILADD_, REGMEMBERSADD_ and
 * REGDEBADD_. Dates are int32_t, while the register flags and the SIC codes are short texts.
 */
#pragma once
// CHDATA_COMPANY: companies House data of one company as received: number, name,
// category, jurisdiction, made-up date and next due date of the return, registered
// office and inspection-location addresses (premise, street, thoroughfare, post
// town, county, country code, country, postcode, care-of name), one flag per
// register kept at the inspection location, the addresses of the registers of
// members and of debenture holders, and four SIC codes.
#include "dictionary/table_frame.h"

// The registered-office and SAIL address groups each have nine parts, including COUNTRYISO and
// CAREOFNAME. The members' and debenture-holders' register groups have seven parts and lack those
// two, so copying a full address into either register group leaves the country code and care-of
// name with no field to go to. The SAIL_ flags are one-character texts, unlike the uint8_t flags
// of CHDATA_OFFICERS.
#define TQ_CHDATA_COMPANY_FIELDS(TQ_F)            \
  TQ_F(ID, int32_t)                               \
  TQ_F(COM_COID, int32_t)                         \
  TQ_F(COMPANYNUMBER, rt::Text<20>)               \
  TQ_F(COMPANYNAME, rt::Text<160>)                \
  TQ_F(COMPANYCATEGORY, rt::Text<160>)            \
  TQ_F(JURISDICTION, rt::Text<20>)                \
  TQ_F(MADEUPDATE, int32_t)                       \
  TQ_F(NEXTDUEDATE, int32_t)                      \
  TQ_F(REGOFFICEADD_PREMISE, rt::Text<255>)       \
  TQ_F(REGOFFICEADD_STREET, rt::Text<255>)        \
  TQ_F(REGOFFICEADD_THOROUGHFARE, rt::Text<255>)  \
  TQ_F(REGOFFICEADD_POSTTOWN, rt::Text<255>)      \
  TQ_F(REGOFFICEADD_COUNTY, rt::Text<255>)        \
  TQ_F(REGOFFICEADD_COUNTRYISO, rt::Text<10>)     \
  TQ_F(REGOFFICEADD_COUNTRY, rt::Text<255>)       \
  TQ_F(REGOFFICEADD_POSTCODE, rt::Text<15>)       \
  TQ_F(REGOFFICEADD_CAREOFNAME, rt::Text<255>)    \
  TQ_F(SAILADD_PREMISE, rt::Text<255>)            \
  TQ_F(SAILADD_STREET, rt::Text<255>)             \
  TQ_F(SAILADD_THOROUGHFARE, rt::Text<255>)       \
  TQ_F(SAILADD_POSTTOWN, rt::Text<255>)           \
  TQ_F(SAILADD_COUNTY, rt::Text<255>)             \
  TQ_F(SAILADD_COUNTRYISO, rt::Text<10>)          \
  TQ_F(SAILADD_COUNTRY, rt::Text<255>)            \
  TQ_F(SAILADD_POSTCODE, rt::Text<15>)            \
  TQ_F(SAILADD_CAREOFNAME, rt::Text<255>)         \
  TQ_F(SAIL_MEMBER, rt::Text<1>)                  \
  TQ_F(SAIL_DIR, rt::Text<1>)                     \
  TQ_F(SAIL_DIRCONTRACT, rt::Text<1>)             \
  TQ_F(SAIL_DIRINDEM, rt::Text<1>)                \
  TQ_F(SAIL_SEC, rt::Text<1>)                     \
  TQ_F(SAIL_RESMEET, rt::Text<1>)                 \
  TQ_F(SAIL_DEB, rt::Text<1>)                     \
  TQ_F(SAIL_CHARGEEWNI, rt::Text<1>)              \
  TQ_F(SAIL_CHARGESC, rt::Text<1>)                \
  TQ_F(SAIL_OWNSHRPURCH, rt::Text<1>)             \
  TQ_F(SAIL_OWNSHRCAP, rt::Text<1>)               \
  TQ_F(SAIL_INVEST, rt::Text<1>)                  \
  TQ_F(SAIL_INTEREST, rt::Text<1>)                \
  TQ_F(REGMEMBERSADD_PREMISE, rt::Text<255>)      \
  TQ_F(REGMEMBERSADD_STREET, rt::Text<255>)       \
  TQ_F(REGMEMBERSADD_THOROUGHFARE, rt::Text<255>) \
  TQ_F(REGMEMBERSADD_POSTTOWN, rt::Text<255>)     \
  TQ_F(REGMEMBERSADD_COUNTY, rt::Text<255>)       \
  TQ_F(REGMEMBERSADD_COUNTRY, rt::Text<255>)      \
  TQ_F(REGMEMBERSADD_POSTCODE, rt::Text<15>)      \
  TQ_F(REGDEBADD_PREMISE, rt::Text<255>)          \
  TQ_F(REGDEBADD_STREET, rt::Text<255>)           \
  TQ_F(REGDEBADD_THOROUGHFARE, rt::Text<255>)     \
  TQ_F(REGDEBADD_POSTTOWN, rt::Text<255>)         \
  TQ_F(REGDEBADD_COUNTY, rt::Text<255>)           \
  TQ_F(REGDEBADD_COUNTRY, rt::Text<255>)          \
  TQ_F(REGDEBADD_POSTCODE, rt::Text<15>)          \
  TQ_F(SIC_1, rt::Text<10>)                       \
  TQ_F(SIC_2, rt::Text<10>)                       \
  TQ_F(SIC_3, rt::Text<10>)                       \
  TQ_F(SIC_4, rt::Text<10>)

// The macro is defined empty, so the key list expands to no entries and TQ_RECORD receives no keys
// for this record.
#define TQ_CHDATA_COMPANY_KEYS(TQ_K)

// The table uses StorageKind::Memory and names CHData_Company through fileName, with no password
// setting, unlike the indexed log tables.
TQ_RECORD(CHDATA_COMPANY_RECORD, TQ_CHDATA_COMPANY_FIELDS, TQ_CHDATA_COMPANY_KEYS)

TQ_TABLE(CHDATA_COMPANY, CHDC, CHDATA_COMPANY_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_Company")
