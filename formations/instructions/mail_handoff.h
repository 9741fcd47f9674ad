#pragma once
// Hands the calling thread's message (MM:) with these attachments to mailout.
// The attachment queue belongs to the whole program, so one hand-off fills
// and sends it at a time.
#include <vector>

#include "formations/instructions/instruction_email.h"

namespace tq::ef {

void handOffMail(const std::vector<Attachment>& attachments);

}  // namespace tq::ef
