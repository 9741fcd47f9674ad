#include "formations/instructions/mail_handoff.h"

#include "functions/mail/attached_mail.h"
#include "runtime/core/path.h"

namespace tq::ef {

void handOffMail(const std::vector<Attachment>& attachments) {
  const std::string folder = rt::currentFolder();
  std::vector<MailFile> files;
  for (const Attachment& a : attachments) files.push_back({a.name, a.path});
  sendAttachedMail(files);
  // The tables are opened by relative names in the data folder.
  rt::setCurrentFolder(folder);
}

}  // namespace tq::ef
