#pragma once
// ATTACHMENTQUEUE: the attachments of an e-mail being handed to the mail
// program (display name and full path); the hand-off writes one
// MAPI_ATTACHMENT record per entry.
#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct ATTACHMENTQUEUE_RECORD {
  rt::Text<255> FILENAME;
  rt::CString<256> PATHNAME;
};

inline rt::Queue<ATTACHMENTQUEUE_RECORD> ATTACHMENTQUEUE;

}  // namespace tq
