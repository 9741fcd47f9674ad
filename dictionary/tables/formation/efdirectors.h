/*
 * Declares the indexed, encrypted store of formation officers in the fixed file efdir.tps, with
 * the Data password kind, and declares ALIAS_EFDIRECTORS as a second table over the same record
 * type. Keys order the records by person name, by DIRECTORID, by company, and by company then
 * person. formation_tables.cpp registers both tables, the alias with the string "EFDIRECTORS"
 * naming its base. Several fields are fixed arrays or Dec types whose template arguments contain
 * commas, and that governs how any callback may expand the field list.
 */
#pragma once
// EFDIRECTORS: officers, subscribers and members of a formation instruction
// (EFD:COMPANYNAME): director, secretary, chairman and member flags, shares of two
// classes, names and previous names, corporate-body and joint-holder details,
// occupation, nationality (EFD:NATIONAILTY), date of birth, address and service
// address, up to ten other directorships (EFD:OD and EFD:ODN, ten elements each),
// the personal authentication data (EFD:PAD_1 to EFD:PAD_9, EFD:PAD_ERROR,
// EFD:PAI, EFD:PAD, EFD:PAC) and spare fields; memos hold notes and two spare
// texts; alias ALIAS_EFDIRECTORS (A_EFD) over the same file.
#include "dictionary/table_frame.h"

// A type with a comma inside, such as std::array<rt::Text<160>, 10> or rt::Dec<13,2>, is split by
// the preprocessor at that comma, because angle brackets do not group macro arguments. Each TQ_F
// callback used with this list must therefore take the type variadically, or it fails on OD, ODN,
// PAI, PAD and the Dec fields. OD and ODN are std::array of ten, indexed 0 to 9. PAD_1 to PAD_9
// and the three-element PAD array are separate entries, as are PAI, with Text<2> elements, and
// PAC.
#define TQ_EFDIRECTORS_FIELDS(TQ_F)                                                     \
  TQ_F(COMPANYNAME, rt::Text<160>)                                                      \
  TQ_F(DIRECTORID, int32_t)                                                             \
  TQ_F(DIRECTORFLAG, uint8_t)                                                           \
  TQ_F(SECFLAG, uint8_t)                                                                \
  TQ_F(CHAIRMANFLAG, int16_t)                                                           \
  TQ_F(MEMBERFLAG, uint8_t)                                                             \
  TQ_F(NOSHARES, int32_t)                                                               \
  TQ_F(NOSHARES_B, int32_t)                                                             \
  TQ_F(SURNAME, rt::Text<160>)                                                          \
  TQ_F(FORENAMES, rt::Text<50>)                                                         \
  TQ_F(TITLE, rt::Text<50>)                                                             \
  TQ_F(HONOURS, rt::Text<50>)                                                           \
  TQ_F(PREVIOUS_NAME, rt::Text<160>)                                                    \
  TQ_F(PREVIOUS_FORENAME, rt::Text<50>)                                                 \
  TQ_F(COMPANY_FLAG, int16_t)                                                           \
  TQ_F(COMPANY_SURNAME, rt::Text<160>)                                                  \
  TQ_F(COMPANY_FORENAMES, rt::Text<50>)                                                 \
  TQ_F(CORPORATEPLACEREG, rt::Text<50>)         /* shown as "Place Of Registration:" */ \
  TQ_F(CORPORATEREGNO, rt::Text<20>)            /* shown as "Registration No:" */       \
  TQ_F(CORPORATELAWGOVERNED, rt::Text<50>)      /* shown as "Governing Law:" */         \
  TQ_F(CORPORATELEGALFORM, rt::Text<50>)        /* shown as "Legal Form:" */            \
  TQ_F(CORPORATEEEA, uint8_t)                                                           \
  TQ_F(JOINT_SURNAME, rt::Text<160>)            /* shown as "Surname:" */               \
  TQ_F(JOINT_FORENAME, rt::Text<50>)            /* shown as "Forenames:" */             \
  TQ_F(JOINT_TITLE, rt::Text<50>)               /* shown as "Title:" */                 \
  TQ_F(BUSINESS_OCCUPATION, rt::Text<35>)                                               \
  TQ_F(NATIONAILTY, rt::Text<20>)                                                       \
  TQ_F(DATE_BIRTH, int32_t)                                                             \
  TQ_F(ADDRESS1, rt::Text<50>)                                                          \
  TQ_F(ADDRESS2, rt::Text<50>)                                                          \
  TQ_F(ADDRESS3, rt::Text<50>)                                                          \
  TQ_F(ADDRESSTOWN, rt::Text<50>)                                                       \
  TQ_F(ADDRESSCOUNTY, rt::Text<50>)                                                     \
  TQ_F(ADDRESSPOSTCODE, rt::Text<50>)                                                   \
  TQ_F(ADDRESSCOUNTRYISO, rt::Text<20>)                                                 \
  TQ_F(ADDRESSCOUNTRY, rt::Text<50>)                                                    \
  TQ_F(SERVICEADDRESSOPTION, uint8_t)                                                   \
  TQ_F(SERVICEADDRESS1, rt::Text<50>)                                                   \
  TQ_F(SERVICEADDRESS2, rt::Text<50>)                                                   \
  TQ_F(SERVICEADDRESS3, rt::Text<50>)                                                   \
  TQ_F(SERVICEADDRESSTOWN, rt::Text<50>)                                                \
  TQ_F(SERVICEADDRESSCOUNTY, rt::Text<50>)                                              \
  TQ_F(SERVICEADDRESSPOSTCODE, rt::Text<50>)                                            \
  TQ_F(SERVICEADDRESSCOUNTRYISO, rt::Text<20>)                                          \
  TQ_F(SERVICEADDRESSCOUNTRY, rt::Text<50>)                                             \
  TQ_F(OD, std::array<rt::Text<160>, 10>)                                               \
  TQ_F(ODN, std::array<rt::Text<20>, 10>)                                               \
  TQ_F(PAD_1, rt::Text<3>)                                                              \
  TQ_F(PAD_2, rt::Text<3>)                                                              \
  TQ_F(PAD_3, rt::Text<3>)                                                              \
  TQ_F(PAD_4, rt::Text<3>)                                                              \
  TQ_F(PAD_5, rt::Text<3>)                                                              \
  TQ_F(PAD_6, rt::Text<3>)                                                              \
  TQ_F(PAD_7, rt::Text<3>)                                                              \
  TQ_F(PAD_8, rt::Text<3>)                                                              \
  TQ_F(PAD_9, rt::Text<3>)                                                              \
  TQ_F(PAD_ERROR, int16_t)                                                              \
  TQ_F(PAI, std::array<rt::Text<2>, 3>)                                                 \
  TQ_F(PAD, std::array<rt::Text<3>, 3>)                                                 \
  TQ_F(PAC, rt::Text<6>)                                                                \
  TQ_F(T1, rt::Text<200>)                                                               \
  TQ_F(T2, rt::Text<200>)                                                               \
  TQ_F(T3, rt::Text<200>)                                                               \
  TQ_F(T4, rt::Text<200>)                                                               \
  TQ_F(T5, rt::Text<200>)                                                               \
  TQ_F(T6, rt::Text<200>)                                                               \
  TQ_F(N1, int32_t)                                                                     \
  TQ_F(N2, int32_t)                                                                     \
  TQ_F(N3, int32_t)                                                                     \
  TQ_F(N4, int32_t)                                                                     \
  TQ_F(N5, int32_t)                                                                     \
  TQ_F(D1, rt::Dec<13,2>)                                                               \
  TQ_F(D2, rt::Dec<13,2>)                                                               \
  TQ_F(D3, rt::Dec<13,2>)                                                               \
  TQ_F(D4, rt::Dec<13,2>)                                                               \
  TQ_F(D5, rt::Dec<13,2>)                                                               \
  TQ_F(B1, uint8_t)                                                                     \
  TQ_F(B2, uint8_t)                                                                     \
  TQ_F(B3, uint8_t)                                                                     \
  TQ_F(B4, uint8_t)                                                                     \
  TQ_F(B5, uint8_t)                                                                     \
  TQ_F(ID1, rt::Text<100>)                                                              \
  TQ_F(ID2, rt::Text<100>)                                                              \
  TQ_F(ID3, rt::Text<100>)                                                              \
  TQ_F(ID4, rt::Text<100>)                                                              \
  TQ_F(ID5, rt::Text<100>)                                                              \
  TQ_F(ID6, rt::Text<100>)                                                              \
  TQ_F(ID7, rt::Text<100>)                                                              \
  TQ_F(ID8, rt::Text<100>)                                                              \
  TQ_F(ID9, rt::Text<100>)                                                              \
  TQ_F(ID10, rt::Text<100>)                                                             \
  TQ_F(ID11, rt::Text<100>)                                                             \
  TQ_F(ID12, rt::Text<100>)                                                             \
  TQ_F(OD_ERROR, int16_t)                                                               \
  TQ_F(NOTES, rt::Memo<4000>)                                                           \
  TQ_F(MEMO1, rt::Memo<5000>)                                                           \
  TQ_F(MEMO2, rt::Memo<5000>)

// Each TQ_K gives a key name, its flags and a space-separated list of fields spelled exactly as
// above, compared in that order. CONAMEDIRNAMKEY sorts by COMPANYNAME, then SURNAME, then
// FORENAMES, so two officers of one company sharing a surname fall in forename order. Only IDKEY
// carries KEY_UNIQUE, which makes DIRECTORID the one field meant to differ on every record.
// NAMEKEY, CONAMEKEY and CONAMEDIRNAMKEY are KEY_DUP, so any number of officers may share a
// company or a name.
#define TQ_EFDIRECTORS_KEYS(TQ_K)                            \
  TQ_K(NAMEKEY, rt::KEY_DUP, "SURNAME FORENAMES")            \
  TQ_K(IDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIRECTORID") \
  TQ_K(CONAMEKEY, rt::KEY_DUP, "COMPANYNAME")                \
  TQ_K(CONAMEDIRNAMKEY, rt::KEY_DUP, "COMPANYNAME SURNAME FORENAMES")

// EFDIRECTORS_RECORD serves both the table and the alias declared just below, so a field added to
// the list appears in both. TQ_TABLE takes the prefix EFD, the one used in names such as EFD:OD.
// TQ_ALIAS takes the prefix A_EFD, then the base table and the record, and restates no file name
// or password. EFODIR's IDKEY on the same field name, DIRECTORID, is KEY_DUP, so several EFODIR
// rows may carry the DIRECTORID of one record here.
TQ_RECORD(EFDIRECTORS_RECORD, TQ_EFDIRECTORS_FIELDS, TQ_EFDIRECTORS_KEYS)

TQ_TABLE(EFDIRECTORS, EFD, EFDIRECTORS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "efdir.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_EFDIRECTORS, A_EFD, EFDIRECTORS, EFDIRECTORS_RECORD)
