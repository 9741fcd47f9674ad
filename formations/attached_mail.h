#pragma once
// The one way the formation program hands an e-mail with attachments to the
// mail program. ATTACHMENTQUEUE belongs to the whole program, so its lock is
// held from the emptying of the queue to the hand-off: two e-mails sent at
// once (an instruction, a search order, the test e-mail) never mix their files.
#include <string>
#include <vector>

#include "dictionary/queues/attachment_queue.h"
#include "functions/mail/SENDMAPI_SMTP_EMAIL.h"
#include "runtime/core/lock.h"

namespace tq::ecorp {

struct MailFile {
  std::string name, path;  // the name shown, the file
};

// Hands the calling thread's message (MM:) with `files` attached, in order,
// to the mail program, without waiting for it.
inline void sendAttachedMail(const std::vector<MailFile>& files) {
  rt::LockGuard queue(ATTACHMENTQUEUE.lock());
  ATTACHMENTQUEUE.free();
  for (const MailFile& f : files) {
    ATTACHMENTQUEUE.clear();
    ATTACHMENTQUEUE.FILENAME = f.name;
    ATTACHMENTQUEUE.PATHNAME = f.path;
    ATTACHMENTQUEUE.add();
  }
  SENDMAPI_SMTP_EMAIL(0, 0);
  ATTACHMENTQUEUE.free();
}

}  // namespace tq::ecorp
