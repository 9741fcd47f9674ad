#include "formations/instructions/mail_handoff.h"

#include <mutex>

#include "dictionary/queues/attachment_queue.h"
#include "functions/mail/SENDMAPI_SMTP_EMAIL.h"
#include "runtime/core/path.h"

namespace tq::ef {

void handOffMail(const std::vector<Attachment>& attachments) {
  static std::mutex queueMutex;
  const std::string folder = rt::currentFolder();
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    ATTACHMENTQUEUE.free();
    for (const Attachment& a : attachments) {
      ATTACHMENTQUEUE.clear();
      ATTACHMENTQUEUE.FILENAME = a.name;
      ATTACHMENTQUEUE.PATHNAME = a.path;
      ATTACHMENTQUEUE.add();
    }
    SENDMAPI_SMTP_EMAIL(0, 0);
    ATTACHMENTQUEUE.free();
  }
  // The tables are opened by relative names in the data folder.
  rt::setCurrentFolder(folder);
}

}  // namespace tq::ef
