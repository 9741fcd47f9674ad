#pragma once
// CHDATA_COMPANY: companies House data of one company as received: number, name,
// category, jurisdiction, made-up date and next due date of the return, registered
// office and inspection-location addresses (premise, street, thoroughfare, post
// town, county, country code, country, postcode, care-of name), one flag per
// register kept at the inspection location, the addresses of the registers of
// members and of debenture holders, and four SIC codes.
#include "dictionary/table_frame.h"

#define TQ_CHDATA_COMPANY_FIELDS(F)            \
  F(ID, int32_t)                               \
  F(COM_COID, int32_t)                         \
  F(COMPANYNUMBER, rt::Text<20>)               \
  F(COMPANYNAME, rt::Text<160>)                \
  F(COMPANYCATEGORY, rt::Text<160>)            \
  F(JURISDICTION, rt::Text<20>)                \
  F(MADEUPDATE, int32_t)                       \
  F(NEXTDUEDATE, int32_t)                      \
  F(REGOFFICEADD_PREMISE, rt::Text<255>)       \
  F(REGOFFICEADD_STREET, rt::Text<255>)        \
  F(REGOFFICEADD_THOROUGHFARE, rt::Text<255>)  \
  F(REGOFFICEADD_POSTTOWN, rt::Text<255>)      \
  F(REGOFFICEADD_COUNTY, rt::Text<255>)        \
  F(REGOFFICEADD_COUNTRYISO, rt::Text<10>)     \
  F(REGOFFICEADD_COUNTRY, rt::Text<255>)       \
  F(REGOFFICEADD_POSTCODE, rt::Text<15>)       \
  F(REGOFFICEADD_CAREOFNAME, rt::Text<255>)    \
  F(SAILADD_PREMISE, rt::Text<255>)            \
  F(SAILADD_STREET, rt::Text<255>)             \
  F(SAILADD_THOROUGHFARE, rt::Text<255>)       \
  F(SAILADD_POSTTOWN, rt::Text<255>)           \
  F(SAILADD_COUNTY, rt::Text<255>)             \
  F(SAILADD_COUNTRYISO, rt::Text<10>)          \
  F(SAILADD_COUNTRY, rt::Text<255>)            \
  F(SAILADD_POSTCODE, rt::Text<15>)            \
  F(SAILADD_CAREOFNAME, rt::Text<255>)         \
  F(SAIL_MEMBER, rt::Text<1>)                  \
  F(SAIL_DIR, rt::Text<1>)                     \
  F(SAIL_DIRCONTRACT, rt::Text<1>)             \
  F(SAIL_DIRINDEM, rt::Text<1>)                \
  F(SAIL_SEC, rt::Text<1>)                     \
  F(SAIL_RESMEET, rt::Text<1>)                 \
  F(SAIL_DEB, rt::Text<1>)                     \
  F(SAIL_CHARGEEWNI, rt::Text<1>)              \
  F(SAIL_CHARGESC, rt::Text<1>)                \
  F(SAIL_OWNSHRPURCH, rt::Text<1>)             \
  F(SAIL_OWNSHRCAP, rt::Text<1>)               \
  F(SAIL_INVEST, rt::Text<1>)                  \
  F(SAIL_INTEREST, rt::Text<1>)                \
  F(REGMEMBERSADD_PREMISE, rt::Text<255>)      \
  F(REGMEMBERSADD_STREET, rt::Text<255>)       \
  F(REGMEMBERSADD_THOROUGHFARE, rt::Text<255>) \
  F(REGMEMBERSADD_POSTTOWN, rt::Text<255>)     \
  F(REGMEMBERSADD_COUNTY, rt::Text<255>)       \
  F(REGMEMBERSADD_COUNTRY, rt::Text<255>)      \
  F(REGMEMBERSADD_POSTCODE, rt::Text<15>)      \
  F(REGDEBADD_PREMISE, rt::Text<255>)          \
  F(REGDEBADD_STREET, rt::Text<255>)           \
  F(REGDEBADD_THOROUGHFARE, rt::Text<255>)     \
  F(REGDEBADD_POSTTOWN, rt::Text<255>)         \
  F(REGDEBADD_COUNTY, rt::Text<255>)           \
  F(REGDEBADD_COUNTRY, rt::Text<255>)          \
  F(REGDEBADD_POSTCODE, rt::Text<15>)          \
  F(SIC_1, rt::Text<10>)                       \
  F(SIC_2, rt::Text<10>)                       \
  F(SIC_3, rt::Text<10>)                       \
  F(SIC_4, rt::Text<10>)

#define TQ_CHDATA_COMPANY_KEYS(K)

TQ_RECORD(CHDATA_COMPANY_RECORD, TQ_CHDATA_COMPANY_FIELDS, TQ_CHDATA_COMPANY_KEYS)

TQ_TABLE(CHDATA_COMPANY, CHDC, CHDATA_COMPANY_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "CHData_Company")
