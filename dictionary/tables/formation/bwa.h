#pragma once
// BWA: the formation agent's account as held by the practice (one record): name,
// address, telephone, fax and e-mail, the practice's account number with the
// agent, contact, last instruction number, parameters, default objects and
// articles, the price matrix in force, switches to hide prices and not to e-mail,
// the currency of company searches and the address of the Companies House search;
// the memo holds free text.
#include "dictionary/table_frame.h"

#define TQ_BWA_FIELDS(TQ_F)                                            \
  TQ_F(NAME, rt::Text<100>)              /* shown as "Firm's Name:" */ \
  TQ_F(ADD1, rt::Text<50>)                                             \
  TQ_F(ADD2, rt::Text<50>)                                             \
  TQ_F(ADD3, rt::Text<50>)                                             \
  TQ_F(ADD4, rt::Text<50>)                                             \
  TQ_F(ADD5, rt::Text<50>)                                             \
  TQ_F(TEL, rt::Text<35>)                                              \
  TQ_F(FAX, rt::Text<35>)                                              \
  TQ_F(EMAIL, rt::Text<100>)                                           \
  TQ_F(BWAACCOUNT, rt::Text<20>)                                       \
  TQ_F(CONTACTNAME, rt::Text<100>)                                     \
  TQ_F(LASTINSTRUCTIONID, int32_t)                                     \
  TQ_F(PARAMETERS, rt::Text<20>)                                       \
  TQ_F(DEFAULT_OBJECTS, rt::Text<200>)                                 \
  TQ_F(DEFAULT_ARTICLES, rt::Text<200>)                                \
  TQ_F(PRICE_MATRIX, int32_t)                                          \
  TQ_F(HIDEPRICES, int16_t)                                            \
  TQ_F(DONTEMAIL, int16_t)                                             \
  TQ_F(QUARLOW_CURRENCYID, int32_t)                                    \
  TQ_F(COHOUSEURL, rt::Text<100>)                                      \
  TQ_F(MEM, rt::Memo<1000>)

#define TQ_BWA_KEYS(TQ_K)

TQ_RECORD(BWA_RECORD, TQ_BWA_FIELDS, TQ_BWA_KEYS)

TQ_TABLE_SAME_PREFIX(BWA, BWA_RECORD, .kind = rt::StorageKind::Indexed, .fileName = "bwa.tps",
                     .password = rt::PasswordKind::Data, .encrypted = true)
