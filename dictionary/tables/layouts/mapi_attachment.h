#pragma once
// MAPI_ATTACHMENT: the attachments of an e-mail hand-off, one record per file:
// full path and display name.
#include "dictionary/table_frame.h"

#define TQ_MAPI_ATTACHMENT_FIELDS(TQ_F)                                \
  TQ_F(PATHNAME, rt::Text<254>)  /* full path of the file to attach */ \
  TQ_F(FILENAME, rt::Text<254>)  /* display name of the attachment */

#define TQ_MAPI_ATTACHMENT_KEYS(TQ_K)

TQ_RECORD(MAPI_ATTACHMENT_RECORD, TQ_MAPI_ATTACHMENT_FIELDS, TQ_MAPI_ATTACHMENT_KEYS)

TQ_TABLE(MAPI_ATTACHMENT, MAPATT, MAPI_ATTACHMENT_RECORD, .kind = rt::StorageKind::Indexed,
         .fileNameOf = &tq::tables::nameIn<FIL::MAPI_ATTACHMENT>)
