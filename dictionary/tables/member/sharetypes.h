#pragma once
// SHARETYPES: share classes per company: description and comment, authorised
// capital, type, rights and voting rights, the nominal (par) value of one share
// (SHA:S_1, a number held as text) with its description (SHA:DENOMINATION), the
// currency code of the class (SHA:S_2, blank for pounds sterling; also the second
// component of SHA:COMPANYIDCURRENCYKEY), the Form 42 flags, the number of the
// last dividend declared on the class, and the decimal places to which the
// statement of capital rounds the amounts paid and unpaid per share
// (SHA:ROUNDINGPLACES); aliases ALIAS_1_SHARETYPE (ALIAS1_SHA), ALIAS_2_SHARETYPE
// (ALIAS2_SHA) and ALIAS_3_SHARETYPE (ALIAS3_SHA) over the same file.
#include "dictionary/table_frame.h"

#define TQ_SHARETYPES_FIELDS(TQ_F)                                                                   \
  TQ_F(SHARETYPEID, int32_t)                                                                         \
  TQ_F(COMPANYID, int32_t)                                                                           \
  TQ_F(DESCRIPTION, rt::Text<50>)            /* shown as "(2.05) Description of Securities:" */      \
  TQ_F(COMMENT, rt::Text<50>)                                                                        \
  TQ_F(AUTHORISED_CAPITAL, rt::Dec<15,2>)    /* shown as "Authorised capital (no. shares):" */       \
  TQ_F(TYPE, rt::Text<20>)                                                                           \
  TQ_F(RIGHTS, rt::Text<3500>)                                                                       \
  TQ_F(VOTINGRIGHTS, rt::Text<3500>)         /* shown as "Voting rights (for use on Annual Return) - guidance note a only:" */ \
  TQ_F(DENOMINATION, rt::Text<20>)           /* description of the nominal (par) value per share */  \
  TQ_F(FORM42RESTRICTED, rt::Text<20>)                                                               \
  TQ_F(FORM42TYPEOFSECURITIES, rt::Text<1>)  /* shown as "Type of Securities:" */                    \
  TQ_F(D_1, int32_t)                                                                                 \
  TQ_F(D_2, int32_t)                                                                                 \
  TQ_F(S_1, rt::Text<50>)                    /* nominal (par) value per share, held as text and read as a number */ \
  TQ_F(S_2, rt::Text<50>)                    /* currency code of the class; blank means pounds sterling */ \
  TQ_F(LASTDIVIDENDNUMBER, int32_t)                                                                  \
  TQ_F(ROUNDINGPLACES, uint8_t)              /* places (2 to 6) the statement of capital rounds to; any other value: 6 */

#define TQ_SHARETYPES_KEYS(TQ_K)                                            \
  TQ_K(COMPANYIDKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID DESCRIPTION") \
  TQ_K(SHARETYOEIDKEY, rt::KEY_UNIQUE, "SHARETYPEID")                       \
  TQ_K(DESCRIPTIONKEY, rt::KEY_DUP, "DESCRIPTION COMPANYID")                \
  TQ_K(COMPANYIDCURRENCYKEY, rt::KEY_DUP | rt::KEY_NOCASE, "COMPANYID S_2")

TQ_RECORD(SHARETYPES_RECORD, TQ_SHARETYPES_FIELDS, TQ_SHARETYPES_KEYS)

TQ_TABLE(SHARETYPES, SHA, SHARETYPES_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "sharetyp.tps",
         .password = rt::PasswordKind::Data, .encrypted = true)
TQ_ALIAS(ALIAS_1_SHARETYPE, ALIAS1_SHA, SHARETYPES, SHARETYPES_RECORD)
TQ_ALIAS(ALIAS_2_SHARETYPE, ALIAS2_SHA, SHARETYPES, SHARETYPES_RECORD)
TQ_ALIAS(ALIAS_3_SHARETYPE, ALIAS3_SHA, SHARETYPES, SHARETYPES_RECORD)
