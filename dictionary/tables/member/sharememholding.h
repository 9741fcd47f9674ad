#pragma once
// SHAREMEMHOLDING: in-memory work table of significant holdings: per class and
// member the holding, the date on which it first reached the significant level,
// the highest percentage held and the date it was reached.
#include "dictionary/table_frame.h"

#define TQ_SHAREMEMHOLDING_FIELDS(F)                                                                 \
  F(SHARETYPEID, int32_t)                                                                            \
  F(SHARETYPEDESCRIPTION, rt::Text<50>)                                                              \
  F(MEMBER_COMPANYID, rt::Text<20>)                                                                  \
  F(MEMBERFILEDAS, rt::Text<250>)                                                                    \
  F(MEMBERSURNAME, rt::Text<160>)                                                                    \
  F(MEMBERFORENAMES, rt::Text<50>)                                                                   \
  F(MEMBERID, rt::Text<10>)                                                                          \
  F(FORCESIGNIFICANTSHAREHOLDER, uint8_t)                                                            \
  F(HOLDING, rt::Dec<13,0>)                                                                          \
  F(SIGHOLDINGREACHEDON, int32_t)                                                                    \
  F(MAXHOLDINGPERCENT, rt::Dec<5,2>)       /* the highest percentage of the class that the member held */ \
  F(MAXHOLDINGREACHEDON, int32_t)

#define TQ_SHAREMEMHOLDING_KEYS(K)                                                                   \
  K(BYSHARETYPEID, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEID MEMBER_COMPANYID")                     \
  K(BYSHARETYPE_HOLDING_FILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEDESCRIPTION -HOLDING MEMBERFILEDAS") \
  K(BYMEMBERCOID, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBER_COMPANYID SHARETYPEID")                      \
  K(BYMEMBERFILEDASSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERSURNAME MEMBERFORENAMES SHARETYPEDESCRIPTION") \
  K(BYSHARETYPEMEMBERFILEDAS, rt::KEY_DUP | rt::KEY_NOCASE, "SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES") \
  K(BYMAXHOLDINGPERCENT, rt::KEY_DUP | rt::KEY_NOCASE, "MAXHOLDINGPERCENT SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES") \
  K(BYMEMBERIDSHARETYPE, rt::KEY_DUP | rt::KEY_NOCASE, "MEMBERID SHARETYPEDESCRIPTION")              \
  K(BYSIGHOLDINGREACHEDON, rt::KEY_DUP | rt::KEY_NOCASE, "SIGHOLDINGREACHEDON SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES") \
  K(BYMAXHOLDINGREACHEDON, rt::KEY_DUP | rt::KEY_NOCASE, "MAXHOLDINGREACHEDON SHARETYPEDESCRIPTION MEMBERSURNAME MEMBERFORENAMES")

TQ_RECORD(SHAREMEMHOLDING_RECORD, TQ_SHAREMEMHOLDING_FIELDS, TQ_SHAREMEMHOLDING_KEYS)

TQ_TABLE(SHAREMEMHOLDING, SMH, SHAREMEMHOLDING_RECORD, .kind = rt::StorageKind::Memory,
         .fileName = "SHAREMEM")
