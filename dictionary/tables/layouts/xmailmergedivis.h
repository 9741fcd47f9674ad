/*
 * Declares a keyless CSV record of 42 text columns for dividend vouchers, using the file named by
 * tq::tables::nameIn<tq::MERGEFILE> like the other mail-merge layouts. Every column is text, dates
 * and money included. Values therefore reach this table as already formatted strings, not as the
 * int32_t dates or rt::Dec amounts used by the member tables.
 */
#pragma once
// XMAILMERGEDIVIS: mail-merge layout of dividend vouchers: folio, the member and a
// second member, address, company, dates paid and ex-dividend, description,
// signatory, class, amount per share, tax rate, shares, net and padded net amount,
// tax credit, the net amount in words and digit by digit, and payee and bank
// details.
#include "dictionary/table_frame.h"

// Widths differ by column. Both dates are rt::Text<10>, and most amounts, bank details and FOLIO
// are rt::Text<20>. Names, address lines and NETINWORDS are rt::Text<200>, and PAYEENAME,
// SHAREHOLDERNAME and DIVIPAIDTO are rt::Text<300>. NETWORDS_MILLIONS is rt::Text<200>, while the
// six NETWORDS_ columns from UNITS to HUNDREDTHOUSANDS are rt::Text<20>, so a longer word fits
// only in the millions column.
#define TQ_XMAILMERGEDIVIS_FIELDS(TQ_F)           \
  TQ_F(FOLIO, rt::Text<20>)                       \
  TQ_F(MEMBER_TITLE, rt::Text<200>)               \
  TQ_F(MEMBER_FORENAMES, rt::Text<200>)           \
  TQ_F(MEMBER_SURNAME, rt::Text<200>)             \
  TQ_F(MEMBER2_TITLE, rt::Text<200>)              \
  TQ_F(MEMBER2_FORENAMES, rt::Text<200>)          \
  TQ_F(MEMBER2_SURNAME, rt::Text<200>)            \
  TQ_F(ADD1, rt::Text<200>)                       \
  TQ_F(ADD2, rt::Text<200>)                       \
  TQ_F(ADD3, rt::Text<200>)                       \
  TQ_F(ADD4, rt::Text<200>)                       \
  TQ_F(ADD5, rt::Text<200>)                       \
  TQ_F(COMPANYNAME, rt::Text<200>)                \
  TQ_F(COMPANYLONGNAME, rt::Text<200>)            \
  TQ_F(DATEPAID, rt::Text<10>)                    \
  TQ_F(DATEEXDIV, rt::Text<10>)                   \
  TQ_F(DESCRIPTION, rt::Text<200>)                \
  TQ_F(SIGNEDBY, rt::Text<200>)                   \
  TQ_F(SHAREDESCRIPTION, rt::Text<100>)           \
  TQ_F(PAYABLEPERSHARE, rt::Text<20>)             \
  TQ_F(TAXRATE, rt::Text<20>)                     \
  TQ_F(NUMBERSHARES, rt::Text<20>)                \
  TQ_F(TOTALNETDIVI, rt::Text<20>)                \
  TQ_F(TOTALNETDIVI_PADDED, rt::Text<20>)         \
  TQ_F(TOTALTAXCREDIT, rt::Text<20>)              \
  TQ_F(NETINWORDS, rt::Text<200>)                 \
  TQ_F(NET_PENCEVALUE, rt::Text<20>)              \
  TQ_F(NETWORDS_UNITS, rt::Text<20>)              \
  TQ_F(NETWORDS_TENS, rt::Text<20>)               \
  TQ_F(NETWORDS_HUNDREDS, rt::Text<20>)           \
  TQ_F(NETWORDS_THOUSANDS, rt::Text<20>)          \
  TQ_F(NETWORDS_TENTHOUSANDS, rt::Text<20>)       \
  TQ_F(NETWORDS_HUNDREDTHOUSANDS, rt::Text<20>)   \
  TQ_F(NETWORDS_MILLIONS, rt::Text<200>)          \
  TQ_F(PAYEENAME, rt::Text<300>)                  \
  TQ_F(SHAREHOLDERNAME, rt::Text<300>)            \
  TQ_F(DIVIPAIDTO, rt::Text<300>)                 \
  TQ_F(BACSREF, rt::Text<20>)                     \
  TQ_F(SORTCODE, rt::Text<20>)                    \
  TQ_F(ACCOUNTNO, rt::Text<20>)                   \
  TQ_F(AUTHORISEDSIGNATORYSURNAME, rt::Text<200>) \
  TQ_F(AUTHORISEDSIGNATORYFORENAMES, rt::Text<200>)

// Empty, so no keys are declared and TQ_RECORD gets an empty key list.
#define TQ_XMAILMERGEDIVIS_KEYS(TQ_K)

TQ_RECORD(XMAILMERGEDIVIS_RECORD, TQ_XMAILMERGEDIVIS_FIELDS, TQ_XMAILMERGEDIVIS_KEYS)

TQ_TABLE(XMAILMERGEDIVIS, XMDIV, XMAILMERGEDIVIS_RECORD, .kind = rt::StorageKind::Csv,
         .fileNameOf = &tq::tables::nameIn<tq::MERGEFILE>)
