#pragma once
// The one way the program hands an e-mail with attachments to the mail
// program. ATTACHMENTQUEUE belongs to the whole program, so its lock is held
// from the emptying of the queue to the hand-off: two e-mails sent at once
// from two windows never mix their files, and no window's files wait in the
// queue for another window to send or empty it.
#include <string>
#include <vector>

namespace tq {

struct MailFile {
  std::string name, path;  // the name shown, the file
};

// Hands the calling thread's message (MM:) with `files` attached, in order,
// to the mail program, without waiting for it. No files: a mail without
// attachments.
void sendAttachedMail(const std::vector<MailFile>& files);

}  // namespace tq
