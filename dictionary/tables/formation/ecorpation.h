/*
 * Declares the layout of one formation instruction and binds it to indexed, encrypted storage in
 * the fixed file ecorp.tps, opened with the data password kind. Two X-macros carry the layout. The
 * field list expands to one F(name, type) per field and the key list to one K(name, flags, field
 * string) per key, both in written order, and TQ_RECORD turns them into ECORPATION_RECORD.
 * TQ_TABLE binds that record to ECORPATION with prefix EFO, and TQ_ALIAS binds the same record
 * type to ALIAS_ECORPATION with prefix A_EFO, so a change to either list reaches both names.
 */
#pragma once
// ECORPATION: formation instructions, one per company to be formed: identifier,
// hidden flag, the proposed name in two parts and its ending (EFO:LIMITED), quick-
// formation flag, subscriber type, registered office, standard objects and
// articles (reference and description, or a custom objects file), company type,
// share capital (numbers of shares of two classes, value per share, currency),
// year end, location, bank, solicitor (EFO:SOLICTOR), accountant, auditor, the
// agent's status number and text and the instruction's own, completeness flags,
// submission date, hold flag, seal type and same-day flag, spare fields (EFO:T1
// holds the firm's own reference, key EFO:OURREFKEY), the ordered extras and
// charges, and the registered-office and service details added later; alias
// ALIAS_ECORPATION (A_EFO) over the same file.
#include "dictionary/table_frame.h"

// Holds 107 entries in the order written. Three file-name fields, CUSTOMOBJECTSFILE,
// MEMARTSFILENAME and SUPPORTDOCFILENAME, are rt::Text<255> and carry their on-screen labels in
// trailing comments. YEAREND_YEAR and YEARENDYEAR are two separate int16_t fields, so code must
// use the exact spelling it means. The eight charge and total fields from COMPANYCHARGE to
// TOTALGROSS are all rt::Dec<7,2>. EXTRAS and EXTRAS_DESCR are std::array of 10, indexed 0 to 9.
// NOTES, INSTRUCTIONS and SEARCHDESCRIPTION close the list as rt::Memo<4000>.
#define TQ_ECORPATION_FIELDS(TQ_F)                                                         \
  TQ_F(ID, int32_t)                                                                        \
  TQ_F(HIDEFLAG, uint8_t)                                                                  \
  TQ_F(COMPANYNAME, rt::Text<200>)                                                         \
  TQ_F(COMPANYNAME2, rt::Text<200>)                                                        \
  TQ_F(LIMITED, rt::Text<30>)                                                              \
  TQ_F(QUICKFLAG, uint8_t)                                                                 \
  TQ_F(TYPE_SUBSCRIBERFLAG, int16_t)                                                       \
  TQ_F(ADD1, rt::Text<50>)                                                                 \
  TQ_F(ADD2, rt::Text<50>)                                                                 \
  TQ_F(ADD3, rt::Text<50>)                                                                 \
  TQ_F(ADD4, rt::Text<50>)                                                                 \
  TQ_F(ADD5, rt::Text<50>)                                                                 \
  TQ_F(ADDCOUNTRYCODE, rt::Text<20>)                                                       \
  TQ_F(OBJECTS_REF, int16_t)                                                               \
  TQ_F(OBJECTS_DESCRIPTION, rt::Text<200>)                                                 \
  TQ_F(CUSTOMOBJECTSFILE, rt::Text<255>)            /* shown as "Objects File:" */         \
  TQ_F(ARTICLES_REF, int16_t)                                                              \
  TQ_F(ARTICLES_DESCRIPTION, rt::Text<200>)                                                \
  TQ_F(COMPANYTYPE, rt::Text<100>)                                                         \
  TQ_F(SHARECAP_NUMBER, int32_t)                                                           \
  TQ_F(SHARECAP_NUMBER_B, int32_t)                                                         \
  TQ_F(SHARECAP_VALUEPERSHARE, rt::Dec<7,2>)                                               \
  TQ_F(SHARECAP_CURRENCY, rt::Text<20>)                                                    \
  TQ_F(YEAREND_DAY, int16_t)                                                               \
  TQ_F(YEAREND_MONTH, rt::Text<20>)                                                        \
  TQ_F(YEAREND_YEAR, int16_t)                                                              \
  TQ_F(LOCATION, rt::Text<50>)                                                             \
  TQ_F(BANK, rt::Text<100>)                                                                \
  TQ_F(SOLICTOR, rt::Text<100>)                                                            \
  TQ_F(ACCOUNTANT, rt::Text<100>)                                                          \
  TQ_F(AUDITOR, rt::Text<100>)                                                             \
  TQ_F(STATUS_NUMBER, int16_t)                                                             \
  TQ_F(STATUS_TEXT, rt::Text<100>)                                                         \
  TQ_F(COINFOCOMPLETE, uint8_t)                                                            \
  TQ_F(PERSONINFOCOMPLETE, uint8_t)                                                        \
  TQ_F(SUBMITTED, int32_t)                                                                 \
  TQ_F(HOLDFLAG, uint8_t)                                                                  \
  TQ_F(SEALTYPE, rt::Text<50>)                                                             \
  TQ_F(SAMEDAYFLAG, uint8_t)                                                               \
  TQ_F(T1, rt::Text<200>)                                                                  \
  TQ_F(T2, rt::Text<200>)                                                                  \
  TQ_F(T3, rt::Text<200>)                                                                  \
  TQ_F(T4, rt::Text<200>)                                                                  \
  TQ_F(T5, rt::Text<200>)                                                                  \
  TQ_F(N1, int32_t)                                                                        \
  TQ_F(N2, int32_t)                                                                        \
  TQ_F(N3, int32_t)                                                                        \
  TQ_F(N4, int32_t)                                                                        \
  TQ_F(N5, int32_t)                                                                        \
  TQ_F(D1, rt::Dec<13,2>)                                                                  \
  TQ_F(D2, rt::Dec<13,2>)                                                                  \
  TQ_F(D3, rt::Dec<13,2>)                                                                  \
  TQ_F(D4, rt::Dec<13,2>)                                                                  \
  TQ_F(D5, rt::Dec<13,2>)                                                                  \
  TQ_F(B1, uint8_t)                                                                        \
  TQ_F(B2, uint8_t)                                                                        \
  TQ_F(B3, uint8_t)                                                                        \
  TQ_F(B4, uint8_t)                                                                        \
  TQ_F(B5, uint8_t)                                                                        \
  TQ_F(PAD_SUPPLY, int16_t)                                                                \
  TQ_F(BWA_STATUSNUMBER, int16_t)                                                          \
  TQ_F(BWA_STATUSTEXT, rt::Text<100>)                                                      \
  TQ_F(SEAL, int16_t)                                                                      \
  TQ_F(PRINTEDMA, int16_t)                                                                 \
  TQ_F(WANT_DISK, int16_t)                                                                 \
  TQ_F(WANT_CERTIFICATE, int16_t)                                                          \
  TQ_F(PRINTEDREGISTERS, int16_t)                                                          \
  TQ_F(COMPANYCHARGE, rt::Dec<7,2>)                                                        \
  TQ_F(SEALCHARGE, rt::Dec<7,2>)                                                           \
  TQ_F(MEMARTSCHARGE, rt::Dec<7,2>)                                                        \
  TQ_F(REGISTERSCHARGE, rt::Dec<7,2>)                                                      \
  TQ_F(DISCOUNTCHARGE, rt::Dec<7,2>)                                                       \
  TQ_F(TOTALNET, rt::Dec<7,2>)                                                             \
  TQ_F(TOTALVAT, rt::Dec<7,2>)                                                             \
  TQ_F(TOTALGROSS, rt::Dec<7,2>)                                                           \
  TQ_F(OWNMEMARTS, int16_t)                                                                \
  TQ_F(MEMARTSFILENAME, rt::Text<255>)              /* shown as "Articles File:" */        \
  TQ_F(SUPPORTDOC, int16_t)                                                                \
  TQ_F(SUPPORTDOCFILENAME, rt::Text<255>)           /* shown as "Supporting Doc. file:" */ \
  TQ_F(YEARENDYEAR, int16_t)                                                               \
  TQ_F(GUARANTEE, int16_t)                                                                 \
  TQ_F(TYPEINSTRUCTION, int16_t)                                                           \
  TQ_F(EXTRAS, std::array<int16_t, 10>)                                                    \
  TQ_F(EXTRAS_DESCR, std::array<rt::Text<50>, 10>)                                         \
  TQ_F(RTM_ADD1, rt::Text<200>)                                                            \
  TQ_F(RTM_ADD2, rt::Text<200>)                                                            \
  TQ_F(RTM_ADD3, rt::Text<200>)                                                            \
  TQ_F(RTM_ADD4, rt::Text<200>)                                                            \
  TQ_F(RTM_ADD5, rt::Text<200>)                                                            \
  TQ_F(MRBIGNAME, rt::Text<200>)                                                           \
  TQ_F(MRBIGADD1, rt::Text<100>)                                                           \
  TQ_F(MRBIGADD2, rt::Text<100>)                                                           \
  TQ_F(MRBIGADD3, rt::Text<100>)                                                           \
  TQ_F(MRBIGADD4, rt::Text<100>)                                                           \
  TQ_F(MRBIGADD5, rt::Text<100>)                                                           \
  TQ_F(MRBIGADDCOUNTRY, rt::Text<100>)                                                     \
  TQ_F(MONEYLAUNDERAGREE, int16_t)                                                         \
  TQ_F(S30, int16_t)                                                                       \
  TQ_F(BWA_AS_SECRETARY, int16_t)                                                          \
  TQ_F(BESPOKEAB, int16_t)                                                                 \
  TQ_F(DECLARANTNAME, rt::Text<200>)                                                       \
  TQ_F(DECLARANTID, int32_t)                                                               \
  TQ_F(DECLARANTPOSITION, rt::Text<20>)                                                    \
  TQ_F(POSTOCT09, uint8_t)                                                                 \
  TQ_F(NOTES, rt::Memo<4000>)                                                              \
  TQ_F(INSTRUCTIONS, rt::Memo<4000>)                                                       \
  TQ_F(SEARCHDESCRIPTION, rt::Memo<4000>)

// Each key string names fields of the list above by their exact spelling, several separated by a
// space. So SUBMITTEDKEY covers SUBMITTED then COMPANYNAME, and OURREFKEY covers T1 then
// COMPANYNAME. NAMEKEY is the only key flagged rt::KEY_UNIQUE rather than rt::KEY_DUP, and
// SUBMITTEDKEY is the only one that adds rt::KEY_NOCASE. IDKEY and OBJECTKEY are single-field
// KEY_DUP keys over ID and OBJECTS_REF. Renaming a field used here means editing the matching
// string as well, because the preprocessor does not tie a string literal to the field list.
#define TQ_ECORPATION_KEYS(TQ_K)                                            \
  TQ_K(NAMEKEY, rt::KEY_UNIQUE, "COMPANYNAME")                              \
  TQ_K(SUBMITTEDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SUBMITTED COMPANYNAME") \
  TQ_K(OURREFKEY, rt::KEY_DUP, "T1 COMPANYNAME")                            \
  TQ_K(IDKEY, rt::KEY_DUP, "ID")                                            \
  TQ_K(OBJECTKEY, rt::KEY_DUP, "OBJECTS_REF")

// ECORPATION_RECORD is named by both TQ_TABLE and TQ_ALIAS below, so ECORPATION and
// ALIAS_ECORPATION share one layout of 107 fields and five keys. The Csv tables beside it take
// their file name from a nameIn function through .fileNameOf. This table instead gives a fixed
// .fileName with .kind Indexed, .password rt::PasswordKind::Data and .encrypted true, the same
// settings BWA uses for bwa.tps.
TQ_RECORD(ECORPATION_RECORD, TQ_ECORPATION_FIELDS, TQ_ECORPATION_KEYS)

TQ_TABLE(ECORPATION, EFO, ECORPATION_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "ecorp.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_ECORPATION, A_EFO, ECORPATION, ECORPATION_RECORD)
