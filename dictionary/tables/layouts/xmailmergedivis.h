#pragma once
// XMAILMERGEDIVIS: mail-merge layout of dividend vouchers: folio, the member and a
// second member, address, company, dates paid and ex-dividend, description,
// signatory, class, amount per share, tax rate, shares, net and padded net amount,
// tax credit, the net amount in words and digit by digit, and payee and bank
// details.
#include "dictionary/table_frame.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"

#define TQ_XMAILMERGEDIVIS_FIELDS(F)           \
  F(FOLIO, rt::Text<20>)                       \
  F(MEMBER_TITLE, rt::Text<200>)               \
  F(MEMBER_FORENAMES, rt::Text<200>)           \
  F(MEMBER_SURNAME, rt::Text<200>)             \
  F(MEMBER2_TITLE, rt::Text<200>)              \
  F(MEMBER2_FORENAMES, rt::Text<200>)          \
  F(MEMBER2_SURNAME, rt::Text<200>)            \
  F(ADD1, rt::Text<200>)                       \
  F(ADD2, rt::Text<200>)                       \
  F(ADD3, rt::Text<200>)                       \
  F(ADD4, rt::Text<200>)                       \
  F(ADD5, rt::Text<200>)                       \
  F(COMPANYNAME, rt::Text<200>)                \
  F(COMPANYLONGNAME, rt::Text<200>)            \
  F(DATEPAID, rt::Text<10>)                    \
  F(DATEEXDIV, rt::Text<10>)                   \
  F(DESCRIPTION, rt::Text<200>)                \
  F(SIGNEDBY, rt::Text<200>)                   \
  F(SHAREDESCRIPTION, rt::Text<100>)           \
  F(PAYABLEPERSHARE, rt::Text<20>)             \
  F(TAXRATE, rt::Text<20>)                     \
  F(NUMBERSHARES, rt::Text<20>)                \
  F(TOTALNETDIVI, rt::Text<20>)                \
  F(TOTALNETDIVI_PADDED, rt::Text<20>)         \
  F(TOTALTAXCREDIT, rt::Text<20>)              \
  F(NETINWORDS, rt::Text<200>)                 \
  F(NET_PENCEVALUE, rt::Text<20>)              \
  F(NETWORDS_UNITS, rt::Text<20>)              \
  F(NETWORDS_TENS, rt::Text<20>)               \
  F(NETWORDS_HUNDREDS, rt::Text<20>)           \
  F(NETWORDS_THOUSANDS, rt::Text<20>)          \
  F(NETWORDS_TENTHOUSANDS, rt::Text<20>)       \
  F(NETWORDS_HUNDREDTHOUSANDS, rt::Text<20>)   \
  F(NETWORDS_MILLIONS, rt::Text<200>)          \
  F(PAYEENAME, rt::Text<300>)                  \
  F(SHAREHOLDERNAME, rt::Text<300>)            \
  F(DIVIPAIDTO, rt::Text<300>)                 \
  F(BACSREF, rt::Text<20>)                     \
  F(SORTCODE, rt::Text<20>)                    \
  F(ACCOUNTNO, rt::Text<20>)                   \
  F(AUTHORISEDSIGNATORYSURNAME, rt::Text<200>) \
  F(AUTHORISEDSIGNATORYFORENAMES, rt::Text<200>)

#define TQ_XMAILMERGEDIVIS_KEYS(K)

TQ_RECORD(XMAILMERGEDIVIS_RECORD, TQ_XMAILMERGEDIVIS_FIELDS, TQ_XMAILMERGEDIVIS_KEYS)

TQ_TABLE(XMAILMERGEDIVIS, XMDIV, XMAILMERGEDIVIS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
