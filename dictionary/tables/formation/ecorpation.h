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

#define TQ_ECORPATION_FIELDS(F)                                                         \
  F(ID, int32_t)                                                                        \
  F(HIDEFLAG, uint8_t)                                                                  \
  F(COMPANYNAME, rt::Text<200>)                                                         \
  F(COMPANYNAME2, rt::Text<200>)                                                        \
  F(LIMITED, rt::Text<30>)                                                              \
  F(QUICKFLAG, uint8_t)                                                                 \
  F(TYPE_SUBSCRIBERFLAG, int16_t)                                                       \
  F(ADD1, rt::Text<50>)                                                                 \
  F(ADD2, rt::Text<50>)                                                                 \
  F(ADD3, rt::Text<50>)                                                                 \
  F(ADD4, rt::Text<50>)                                                                 \
  F(ADD5, rt::Text<50>)                                                                 \
  F(ADDCOUNTRYCODE, rt::Text<20>)                                                       \
  F(OBJECTS_REF, int16_t)                                                               \
  F(OBJECTS_DESCRIPTION, rt::Text<200>)                                                 \
  F(CUSTOMOBJECTSFILE, rt::Text<255>)            /* shown as "Objects File:" */         \
  F(ARTICLES_REF, int16_t)                                                              \
  F(ARTICLES_DESCRIPTION, rt::Text<200>)                                                \
  F(COMPANYTYPE, rt::Text<100>)                                                         \
  F(SHARECAP_NUMBER, int32_t)                                                           \
  F(SHARECAP_NUMBER_B, int32_t)                                                         \
  F(SHARECAP_VALUEPERSHARE, rt::Dec<7,2>)                                               \
  F(SHARECAP_CURRENCY, rt::Text<20>)                                                    \
  F(YEAREND_DAY, int16_t)                                                               \
  F(YEAREND_MONTH, rt::Text<20>)                                                        \
  F(YEAREND_YEAR, int16_t)                                                              \
  F(LOCATION, rt::Text<50>)                                                             \
  F(BANK, rt::Text<100>)                                                                \
  F(SOLICTOR, rt::Text<100>)                                                            \
  F(ACCOUNTANT, rt::Text<100>)                                                          \
  F(AUDITOR, rt::Text<100>)                                                             \
  F(STATUS_NUMBER, int16_t)                                                             \
  F(STATUS_TEXT, rt::Text<100>)                                                         \
  F(COINFOCOMPLETE, uint8_t)                                                            \
  F(PERSONINFOCOMPLETE, uint8_t)                                                        \
  F(SUBMITTED, int32_t)                                                                 \
  F(HOLDFLAG, uint8_t)                                                                  \
  F(SEALTYPE, rt::Text<50>)                                                             \
  F(SAMEDAYFLAG, uint8_t)                                                               \
  F(T1, rt::Text<200>)                                                                  \
  F(T2, rt::Text<200>)                                                                  \
  F(T3, rt::Text<200>)                                                                  \
  F(T4, rt::Text<200>)                                                                  \
  F(T5, rt::Text<200>)                                                                  \
  F(N1, int32_t)                                                                        \
  F(N2, int32_t)                                                                        \
  F(N3, int32_t)                                                                        \
  F(N4, int32_t)                                                                        \
  F(N5, int32_t)                                                                        \
  F(D1, rt::Dec<13,2>)                                                                  \
  F(D2, rt::Dec<13,2>)                                                                  \
  F(D3, rt::Dec<13,2>)                                                                  \
  F(D4, rt::Dec<13,2>)                                                                  \
  F(D5, rt::Dec<13,2>)                                                                  \
  F(B1, uint8_t)                                                                        \
  F(B2, uint8_t)                                                                        \
  F(B3, uint8_t)                                                                        \
  F(B4, uint8_t)                                                                        \
  F(B5, uint8_t)                                                                        \
  F(PAD_SUPPLY, int16_t)                                                                \
  F(BWA_STATUSNUMBER, int16_t)                                                          \
  F(BWA_STATUSTEXT, rt::Text<100>)                                                      \
  F(SEAL, int16_t)                                                                      \
  F(PRINTEDMA, int16_t)                                                                 \
  F(WANT_DISK, int16_t)                                                                 \
  F(WANT_CERTIFICATE, int16_t)                                                          \
  F(PRINTEDREGISTERS, int16_t)                                                          \
  F(COMPANYCHARGE, rt::Dec<7,2>)                                                        \
  F(SEALCHARGE, rt::Dec<7,2>)                                                           \
  F(MEMARTSCHARGE, rt::Dec<7,2>)                                                        \
  F(REGISTERSCHARGE, rt::Dec<7,2>)                                                      \
  F(DISCOUNTCHARGE, rt::Dec<7,2>)                                                       \
  F(TOTALNET, rt::Dec<7,2>)                                                             \
  F(TOTALVAT, rt::Dec<7,2>)                                                             \
  F(TOTALGROSS, rt::Dec<7,2>)                                                           \
  F(OWNMEMARTS, int16_t)                                                                \
  F(MEMARTSFILENAME, rt::Text<255>)              /* shown as "Articles File:" */        \
  F(SUPPORTDOC, int16_t)                                                                \
  F(SUPPORTDOCFILENAME, rt::Text<255>)           /* shown as "Supporting Doc. file:" */ \
  F(YEARENDYEAR, int16_t)                                                               \
  F(GUARANTEE, int16_t)                                                                 \
  F(TYPEINSTRUCTION, int16_t)                                                           \
  F(EXTRAS, std::array<int16_t, 10>)                                                    \
  F(EXTRAS_DESCR, std::array<rt::Text<50>, 10>)                                         \
  F(RTM_ADD1, rt::Text<200>)                                                            \
  F(RTM_ADD2, rt::Text<200>)                                                            \
  F(RTM_ADD3, rt::Text<200>)                                                            \
  F(RTM_ADD4, rt::Text<200>)                                                            \
  F(RTM_ADD5, rt::Text<200>)                                                            \
  F(MRBIGNAME, rt::Text<200>)                                                           \
  F(MRBIGADD1, rt::Text<100>)                                                           \
  F(MRBIGADD2, rt::Text<100>)                                                           \
  F(MRBIGADD3, rt::Text<100>)                                                           \
  F(MRBIGADD4, rt::Text<100>)                                                           \
  F(MRBIGADD5, rt::Text<100>)                                                           \
  F(MRBIGADDCOUNTRY, rt::Text<100>)                                                     \
  F(MONEYLAUNDERAGREE, int16_t)                                                         \
  F(S30, int16_t)                                                                       \
  F(BWA_AS_SECRETARY, int16_t)                                                          \
  F(BESPOKEAB, int16_t)                                                                 \
  F(DECLARANTNAME, rt::Text<200>)                                                       \
  F(DECLARANTID, int32_t)                                                               \
  F(DECLARANTPOSITION, rt::Text<20>)                                                    \
  F(POSTOCT09, uint8_t)                                                                 \
  F(NOTES, rt::Memo<4000>)                                                              \
  F(INSTRUCTIONS, rt::Memo<4000>)                                                       \
  F(SEARCHDESCRIPTION, rt::Memo<4000>)

#define TQ_ECORPATION_KEYS(K)                                            \
  K(NAMEKEY, rt::KEY_UNIQUE, "COMPANYNAME")                              \
  K(SUBMITTEDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SUBMITTED COMPANYNAME") \
  K(OURREFKEY, rt::KEY_DUP, "T1 COMPANYNAME")                            \
  K(IDKEY, rt::KEY_DUP, "ID")                                            \
  K(OBJECTKEY, rt::KEY_DUP, "OBJECTS_REF")

TQ_RECORD(ECORPATION_RECORD, TQ_ECORPATION_FIELDS, TQ_ECORPATION_KEYS)

TQ_TABLE(ECORPATION, EFO, ECORPATION_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "ecorp.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_ECORPATION, A_EFO, ECORPATION, ECORPATION_RECORD)
