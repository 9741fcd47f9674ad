/*
 * Declares the company row of a formation package as a 71-field record with no keys and binds it,
 * as EF_COMPANY_CSV with prefix EFOCSV, to CSV storage named by tq::tables::nameIn instantiated
 * with FIL::EF_COMP. Most columns share a name with an ECORPATION field. The row, however, starts
 * with FIRMACCOUNTNO and identifies the instruction by EFILEREF rather than ID. The costs of the
 * same package have their own table, EF_COSTS_CSV, and EFILEREF is the only column name the two
 * rows share.
 */
#pragma once
// EF_COMPANY_CSV: formation package: the company row of an instruction (the
// instruction's company, objects, articles, capital, seal, year end, advisers,
// charges and totals, package and version, previously-instructed and supporting-
// document flags, guarantee company, capital of the second class, the right-to-
// manage address, reply address, the details of the person for whom the company is
// formed, and the declarant).
#include "dictionary/table_frame.h"

// The 71 entries expand in written order. Several near matches of ECORPATION names are spelled
// differently: TYPESUBSCRIBERFLAG against TYPE_SUBSCRIBERFLAG, AGREEMONEYLAUNDER against
// MONEYLAUNDERAGREE, S30COMPANY against S30, BWA_SECRETARY against BWA_AS_SECRETARY, and
// GUARANTEE_COMPANY against GUARANTEE. The declarant comes as DECLARANTSURNAME and
// DECLARANTFORENAMES, where ECORPATION has a single DECLARANTNAME. ADDCOUNTRYCODE is the last
// entry here rather than following ADD5 as it does there.
#define TQ_EF_COMPANY_CSV_FIELDS(TQ_F)       \
  TQ_F(FIRMACCOUNTNO, rt::Text<20>)          \
  TQ_F(EFILEREF, int32_t)                    \
  TQ_F(COMPANYNAME, rt::Text<200>)           \
  TQ_F(COMPANYNAME2, rt::Text<200>)          \
  TQ_F(LIMITED, rt::Text<20>)                \
  TQ_F(QUICKFLAG, uint8_t)                   \
  TQ_F(ADD1, rt::Text<50>)                   \
  TQ_F(ADD2, rt::Text<50>)                   \
  TQ_F(ADD3, rt::Text<50>)                   \
  TQ_F(ADD4, rt::Text<50>)                   \
  TQ_F(ADD5, rt::Text<50>)                   \
  TQ_F(OBJECTS_REF, int16_t)                 \
  TQ_F(OBJECTS_DESCRIPTION, rt::Text<200>)   \
  TQ_F(ARTICLES_REF, int16_t)                \
  TQ_F(ARTICLES_DESCRIPTION, rt::Text<200>)  \
  TQ_F(COMPANYTYPE, rt::Text<100>)           \
  TQ_F(SHARECAP_NUMBER, rt::Dec<11,0>)       \
  TQ_F(SHARECAP_VALUEPERSHARE, rt::Dec<7,2>) \
  TQ_F(SHARECAP_CURRENCY, rt::Text<20>)      \
  TQ_F(SEALTYPE, rt::Text<50>)               \
  TQ_F(SAMEDAYFLAG, uint8_t)                 \
  TQ_F(YEAREND_DAY, int16_t)                 \
  TQ_F(YEAREND_MONTH, rt::Text<20>)          \
  TQ_F(LOCATION, rt::Text<50>)               \
  TQ_F(BANK, rt::Text<100>)                  \
  TQ_F(SOLICTOR, rt::Text<100>)              \
  TQ_F(ACCOUNTANT, rt::Text<100>)            \
  TQ_F(AUDITOR, rt::Text<100>)               \
  TQ_F(INSTRUCTIONS, rt::Text<4000>)         \
  TQ_F(REFERENCE, rt::Text<200>)             \
  TQ_F(TYPESUBSCRIBERFLAG, int16_t)          \
  TQ_F(PAD_SUPPLY, int16_t)                  \
  TQ_F(SEAL, int16_t)                        \
  TQ_F(PRINTEDMA, int16_t)                   \
  TQ_F(PRINTEDREGISTERS, int16_t)            \
  TQ_F(COMPANYCHARGE, rt::Dec<7,2>)          \
  TQ_F(SEALCHARGE, rt::Dec<7,2>)             \
  TQ_F(MEMARTSCHARGE, rt::Dec<7,2>)          \
  TQ_F(REGISTERSCHARGE, rt::Dec<7,2>)        \
  TQ_F(TOTALNET, rt::Dec<7,2>)               \
  TQ_F(TOTALVAT, rt::Dec<7,2>)               \
  TQ_F(TOTALGROSS, rt::Dec<7,2>)             \
  TQ_F(PACKAGE, rt::Text<20>)                \
  TQ_F(VERSION, rt::Text<20>)                \
  TQ_F(PRICE_MATRIX, rt::Text<50>)           \
  TQ_F(PREVIOUSLYINSTRUCTED, int16_t)        \
  TQ_F(SUPPORTDOC, int16_t)                  \
  TQ_F(YEAREND_YEAR, int16_t)                \
  TQ_F(GUARANTEE_COMPANY, int16_t)           \
  TQ_F(AUTHSHARECAP_BSHARES, rt::Dec<11,0>)  \
  TQ_F(RTM_ADD1, rt::Text<200>)              \
  TQ_F(RTM_ADD2, rt::Text<200>)              \
  TQ_F(RTM_ADD3, rt::Text<200>)              \
  TQ_F(RTM_ADD4, rt::Text<200>)              \
  TQ_F(RTM_ADD5, rt::Text<200>)              \
  TQ_F(EMAIL_REPLY_ADDRESS, rt::Text<200>)   \
  TQ_F(MRBIGNAME, rt::Text<200>)             \
  TQ_F(MRBIGADD1, rt::Text<100>)             \
  TQ_F(MRBIGADD2, rt::Text<100>)             \
  TQ_F(MRBIGADD3, rt::Text<100>)             \
  TQ_F(MRBIGADD4, rt::Text<100>)             \
  TQ_F(MRBIGADD5, rt::Text<100>)             \
  TQ_F(MRBIGADDCOUNTRY, rt::Text<100>)       \
  TQ_F(AGREEMONEYLAUNDER, int16_t)           \
  TQ_F(S30COMPANY, int16_t)                  \
  TQ_F(BWA_SECRETARY, int16_t)               \
  TQ_F(EXPRESS_FLAG, int16_t)                \
  TQ_F(DECLARANTSURNAME, rt::Text<160>)      \
  TQ_F(DECLARANTFORENAMES, rt::Text<50>)     \
  TQ_F(DECLARANTPOSITION, rt::Text<20>)      \
  TQ_F(ADDCOUNTRYCODE, rt::Text<20>)

// Empty for any TQ_K, so EF_COMPANY_CSV_RECORD is declared without keys, even though EFILEREF is
// present as an int32_t column.
#define TQ_EF_COMPANY_CSV_KEYS(TQ_K)

TQ_RECORD(EF_COMPANY_CSV_RECORD, TQ_EF_COMPANY_CSV_FIELDS, TQ_EF_COMPANY_CSV_KEYS)

TQ_TABLE(EF_COMPANY_CSV, EFOCSV, EF_COMPANY_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_COMP>)
