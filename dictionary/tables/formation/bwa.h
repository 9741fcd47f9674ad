#pragma once
// BWA: the formation agent's account as held by the practice (one record): name,
// address, telephone, fax and e-mail, the practice's account number with the
// agent, contact, last instruction number, parameters, default objects and
// articles, the price matrix in force, switches to hide prices and not to e-mail,
// the currency of company searches and the address of the Companies House search;
// the memo holds free text.
#include "dictionary/table_frame.h"
#include "dictionary/tables/prefix_table.h"

#define TQ_BWA_FIELDS(F)                                            \
  F(NAME, rt::Text<100>)              /* shown as "Firm's Name:" */ \
  F(ADD1, rt::Text<50>)                                             \
  F(ADD2, rt::Text<50>)                                             \
  F(ADD3, rt::Text<50>)                                             \
  F(ADD4, rt::Text<50>)                                             \
  F(ADD5, rt::Text<50>)                                             \
  F(TEL, rt::Text<35>)                                              \
  F(FAX, rt::Text<35>)                                              \
  F(EMAIL, rt::Text<100>)                                           \
  F(BWAACCOUNT, rt::Text<20>)                                       \
  F(CONTACTNAME, rt::Text<100>)                                     \
  F(LASTINSTRUCTIONID, int32_t)                                     \
  F(PARAMETERS, rt::Text<20>)                                       \
  F(DEFAULT_OBJECTS, rt::Text<200>)                                 \
  F(DEFAULT_ARTICLES, rt::Text<200>)                                \
  F(PRICE_MATRIX, int32_t)                                          \
  F(HIDEPRICES, int16_t)                                            \
  F(DONTEMAIL, int16_t)                                             \
  F(QUARLOW_CURRENCYID, int32_t)                                    \
  F(COHOUSEURL, rt::Text<100>)                                      \
  F(MEM, rt::Memo<1000>)

#define TQ_BWA_KEYS(K)

TQ_RECORD(BWA_RECORD, TQ_BWA_FIELDS, TQ_BWA_KEYS)

TQ_TABLE_SAME_PREFIX(BWA, BWA_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "bwa.tps",
                     .password = rt::PasswordKind::Data, .encrypted = true)
