#pragma once
// EF_COMPANY_CSV: formation package: the company row of an instruction (the
// instruction's company, objects, articles, capital, seal, year end, advisers,
// charges and totals, package and version, previously-instructed and supporting-
// document flags, guarantee company, capital of the second class, the right-to-
// manage address, reply address, the details of the person for whom the company is
// formed, and the declarant).
#include "dictionary/table_frame.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"

#define TQ_EF_COMPANY_CSV_FIELDS(F)       \
  F(FIRMACCOUNTNO, rt::Text<20>)          \
  F(EFILEREF, int32_t)                    \
  F(COMPANYNAME, rt::Text<200>)           \
  F(COMPANYNAME2, rt::Text<200>)          \
  F(LIMITED, rt::Text<20>)                \
  F(QUICKFLAG, uint8_t)                   \
  F(ADD1, rt::Text<50>)                   \
  F(ADD2, rt::Text<50>)                   \
  F(ADD3, rt::Text<50>)                   \
  F(ADD4, rt::Text<50>)                   \
  F(ADD5, rt::Text<50>)                   \
  F(OBJECTS_REF, int16_t)                 \
  F(OBJECTS_DESCRIPTION, rt::Text<200>)   \
  F(ARTICLES_REF, int16_t)                \
  F(ARTICLES_DESCRIPTION, rt::Text<200>)  \
  F(COMPANYTYPE, rt::Text<100>)           \
  F(SHARECAP_NUMBER, rt::Dec<11,0>)       \
  F(SHARECAP_VALUEPERSHARE, rt::Dec<7,2>) \
  F(SHARECAP_CURRENCY, rt::Text<20>)      \
  F(SEALTYPE, rt::Text<50>)               \
  F(SAMEDAYFLAG, uint8_t)                 \
  F(YEAREND_DAY, int16_t)                 \
  F(YEAREND_MONTH, rt::Text<20>)          \
  F(LOCATION, rt::Text<50>)               \
  F(BANK, rt::Text<100>)                  \
  F(SOLICTOR, rt::Text<100>)              \
  F(ACCOUNTANT, rt::Text<100>)            \
  F(AUDITOR, rt::Text<100>)               \
  F(INSTRUCTIONS, rt::Text<4000>)         \
  F(REFERENCE, rt::Text<200>)             \
  F(TYPESUBSCRIBERFLAG, int16_t)          \
  F(PAD_SUPPLY, int16_t)                  \
  F(SEAL, int16_t)                        \
  F(PRINTEDMA, int16_t)                   \
  F(PRINTEDREGISTERS, int16_t)            \
  F(COMPANYCHARGE, rt::Dec<7,2>)          \
  F(SEALCHARGE, rt::Dec<7,2>)             \
  F(MEMARTSCHARGE, rt::Dec<7,2>)          \
  F(REGISTERSCHARGE, rt::Dec<7,2>)        \
  F(TOTALNET, rt::Dec<7,2>)               \
  F(TOTALVAT, rt::Dec<7,2>)               \
  F(TOTALGROSS, rt::Dec<7,2>)             \
  F(PACKAGE, rt::Text<20>)                \
  F(VERSION, rt::Text<20>)                \
  F(PRICE_MATRIX, rt::Text<50>)           \
  F(PREVIOUSLYINSTRUCTED, int16_t)        \
  F(SUPPORTDOC, int16_t)                  \
  F(YEAREND_YEAR, int16_t)                \
  F(GUARANTEE_COMPANY, int16_t)           \
  F(AUTHSHARECAP_BSHARES, rt::Dec<11,0>)  \
  F(RTM_ADD1, rt::Text<200>)              \
  F(RTM_ADD2, rt::Text<200>)              \
  F(RTM_ADD3, rt::Text<200>)              \
  F(RTM_ADD4, rt::Text<200>)              \
  F(RTM_ADD5, rt::Text<200>)              \
  F(EMAIL_REPLY_ADDRESS, rt::Text<200>)   \
  F(MRBIGNAME, rt::Text<200>)             \
  F(MRBIGADD1, rt::Text<100>)             \
  F(MRBIGADD2, rt::Text<100>)             \
  F(MRBIGADD3, rt::Text<100>)             \
  F(MRBIGADD4, rt::Text<100>)             \
  F(MRBIGADD5, rt::Text<100>)             \
  F(MRBIGADDCOUNTRY, rt::Text<100>)       \
  F(AGREEMONEYLAUNDER, int16_t)           \
  F(S30COMPANY, int16_t)                  \
  F(BWA_SECRETARY, int16_t)               \
  F(EXPRESS_FLAG, int16_t)                \
  F(DECLARANTSURNAME, rt::Text<160>)      \
  F(DECLARANTFORENAMES, rt::Text<50>)     \
  F(DECLARANTPOSITION, rt::Text<20>)      \
  F(ADDCOUNTRYCODE, rt::Text<20>)

#define TQ_EF_COMPANY_CSV_KEYS(K)

TQ_RECORD(EF_COMPANY_CSV_RECORD, TQ_EF_COMPANY_CSV_FIELDS, TQ_EF_COMPANY_CSV_KEYS)

TQ_TABLE(EF_COMPANY_CSV, EFOCSV, EF_COMPANY_CSV_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<FIL::EF_COMP>)
