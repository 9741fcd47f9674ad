#pragma once
// MAPI_MESSAGE: the message of an e-mail hand-off to the mail program: sender,
// recipients, subject, date, a flag that the message is sent without being shown
// first, and the message text memo.
#include "dictionary/table_frame.h"

#define TQ_MAPI_MESSAGE_FIELDS(TQ_F)                                                                 \
  TQ_F(FROM, rt::Text<254>)                                                                          \
  TQ_F(TOADDRESS, rt::Text<254>)                                                                     \
  TQ_F(SUBJECT, rt::Text<254>)                                                                       \
  TQ_F(DATE, rt::Text<50>)                                                                           \
  TQ_F(DONTSHOWMESSAGE, uint8_t)      /* 1 = no confirmation when the message has been sent or queued */ \
  TQ_F(MESSAGETEXT, rt::Memo<10000>)

#define TQ_MAPI_MESSAGE_KEYS(TQ_K)

TQ_RECORD(MAPI_MESSAGE_RECORD, TQ_MAPI_MESSAGE_FIELDS, TQ_MAPI_MESSAGE_KEYS)

TQ_TABLE(MAPI_MESSAGE, MAPMSG, MAPI_MESSAGE_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::MAPI_MESSAGE>)
