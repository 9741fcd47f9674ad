/*
 * Fills the shared attachment queue from the list under the queue's lock, hands the mail over, and
 * empties the queue before the lock is released.
 */
#include "functions/mail/attached_mail.h"

#include "dictionary/queues/attachment_queue.h"
#include "functions/mail/SENDMAPI_SMTP_EMAIL.h"
#include "runtime/core/lock.h"

namespace tq {

void sendAttachedMail(const std::vector<MailFile>& files) {
  rt::LockGuard queue(ATTACHMENTQUEUE.lock());
  ATTACHMENTQUEUE.free();
  for (const MailFile& f : files) {
    // Clearing each record first keeps fields from carrying over from the previous file.
    ATTACHMENTQUEUE.clear();
    ATTACHMENTQUEUE.FILENAME = f.name;
    ATTACHMENTQUEUE.PATHNAME = f.path;
    ATTACHMENTQUEUE.add();
  }
  SENDMAPI_SMTP_EMAIL(0, 0);
  ATTACHMENTQUEUE.free();
}

}  // namespace tq
