/*
 * Declares the SHAREMEMHOLDING work table in the X-macro style the dictionary uses. One list of
 * columns and one list of keys are both handed to TQ_RECORD to build SHAREMEMHOLDING_RECORD.
 * TQ_TABLE then binds that record to memory storage under the prefix SMH and the name SHAREMEM.
 * Nothing here fills the table; its rows come from whatever code writes through SMH. Each key
 * names its columns as text, so a column renamed in the field list must be renamed in every key
 * string too.
 */
#pragma once
// SHAREMEMHOLDING: in-memory work table of significant holdings: per class and
// member the holding, the date on which it first reached the significant level,
// the highest percentage held and the date it was reached.
#include "dictionary/table_frame.h"

// A member appears twice, as the text MEMBER_COMPANYID and as the text MEMBERID. The class is the
// numeric SHARETYPEID, with its description copied alongside. Both dates are int32_t, the same
// type the other date columns use.
#define TQ_SHAREMEMHOLDING_FIELDS(TQ_F)                                                              \
  TQ_F(SHARETYPEID, int32_t)                                                                         \
  TQ_F(SHARETYPEDESCRIPTION, rt::Text<50>)                                                           \
  TQ_F(MEMBER_COMPANYID, rt::Text<20>)                                                               \
  TQ_F(MEMBERFILEDAS, rt::Text<250>)                                                                 \
  TQ_F(MEMBERSURNAME, rt::Text<160>)                                                                 \
  TQ_F(MEMBERFORENAMES, rt::Text<50>)                                                                \
  TQ_F(MEMBERID, rt::Text<10>)                                                                       \
  TQ_F(FORCESIGNIFICANTSHAREHOLDER, uint8_t)                                                         \
  TQ_F(HOLDING, rt::Dec<13,0>)                                                                       \
  TQ_F(SIGHOLDINGREACHEDON, int32_t)                                                                 \
  TQ_F(MAXHOLDINGPERCENT, rt::Dec<5,2>)       /* the highest percentage of the class that the member held */ \
  TQ_F(MAXHOLDINGREACHEDON, int32_t)

// All nine keys are KEY_DUP. HOLDING carries a leading minus in BYSHARETYPE_HOLDING_FILEDAS, which
// no other component here has. BYMEMBERFILEDASSHARETYPE orders on MEMBERSURNAME and
// MEMBERFORENAMES, not on MEMBERFILEDAS.
#define TQ_SHAREMEMHOLDING_KEYS(TQ_K)                                                                \
  TQ_K(BYSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID MEMBER_COMPANYID")                  \
  TQ_K(BYSHARETYPE_HOLDING_FILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEDESCRIPTION -HOLDING MEMBERFILEDAS") \
  TQ_K(BYMEMBERCOID, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID SHARETYPEID")                   \
  TQ_K(BYMEMBERFILEDASSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERSURNAME MEMBERFORENAMES SHARETYPEDESCRIPTION") \
  TQ_K(BYSHARETYPEMEMBERFILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES") \
  TQ_K(BYMAXHOLDINGPERCENT, rt::KEY_DUP | rt::KEY_NOCASE, "MAXHOLDINGPERCENT SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES") \
  TQ_K(BYMEMBERIDSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID SHARETYPEDESCRIPTION")           \
  TQ_K(BYSIGHOLDINGREACHEDON, rt::KEY_DUP | rt::KEY_NOCASE, "SIGHOLDINGREACHEDON SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES") \
  TQ_K(BYMAXHOLDINGREACHEDON, rt::KEY_DUP | rt::KEY_NOCASE, "MAXHOLDINGREACHEDON SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES")

TQ_RECORD(SHAREMEMHOLDING_RECORD, TQ_SHAREMEMHOLDING_FIELDS, TQ_SHAREMEMHOLDING_KEYS)

TQ_TABLE(SHAREMEMHOLDING, SMH, SHAREMEMHOLDING_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "SHAREMEM")
