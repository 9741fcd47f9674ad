#pragma once
// DIVIDENDS: dividends declared per company and class: identifier DIV:DIVIID,
// date, rate per share, tax rate, registered date, description, signatory and a
// narrative memo.
#include "dictionary/table_frame.h"

#define TQ_DIVIDENDS_FIELDS(TQ_F)                                                            \
  TQ_F(COID, int32_t)                                                                        \
  TQ_F(DIVIID, int32_t)                                                                      \
  TQ_F(SHARETYPEID, int32_t)                                                                 \
  TQ_F(DATE, int32_t)               /* shown as "Payment Date:" */                           \
  TQ_F(RATE, rt::Dec<15,8>)                                                                  \
  TQ_F(TAXRATE, rt::Dec<7,2>)                                                                \
  TQ_F(REGISTERED_DATE, int32_t)    /* shown as "Holders Registered as at (Ex Div Date):" */ \
  TQ_F(DESCRIPTION, rt::Text<100>)  /* shown as "Description of Dividend:" */                \
  TQ_F(SIGNED_BY, rt::Text<75>)     /* shown as "Certificate Signed By:" */                  \
  TQ_F(NARRATIVE, rt::Memo<1000>)

#define TQ_DIVIDENDS_KEYS(TQ_K)                                          \
  TQ_K(COIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COID DATE SHARETYPEID")   \
  TQ_K(SHARETYPEIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID DATE") \
  TQ_K(DIVIIDKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "DIVIID")             \
  TQ_K(ALLKEY, rt::KEY_UNIQUE | rt::KEY_NOCASE, "COID DATE SHARETYPEID RATE TAXRATE REGISTERED_DATE SIGNED_BY DESCRIPTION")

TQ_RECORD(DIVIDENDS_RECORD, TQ_DIVIDENDS_FIELDS, TQ_DIVIDENDS_KEYS)

TQ_TABLE(DIVIDENDS, DIV, DIVIDENDS_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "dividend.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
