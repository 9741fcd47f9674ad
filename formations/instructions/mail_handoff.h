#pragma once
// Hands the calling thread's message (MM:) with these attachments to mailout
// through the program's one hand-off (functions/mail/attached_mail.h), which holds
// the attachment queue's lock while it fills and sends it.
#include <vector>

#include "formations/instructions/instruction_email.h"

namespace tq::ef {

void handOffMail(const std::vector<Attachment>& attachments);

}  // namespace tq::ef
