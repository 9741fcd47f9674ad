#pragma once
// The wait windows "Sending Emails" and "Receiving Emails": their controls,
// the event a finished step posts, and the declaration.
#include <string>

#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace tq {

enum MailWait_CONTROL { MAILWAIT_PICTURE = 1, MAILWAIT_PROMPT, MAILWAIT_CANCEL };

// A step of the mail's journey has ended on its worker.
constexpr int EVENT_MAILWAIT_DONE = rt::EVENT_USER + 0x5220;

void declareMailWaitWindow(rt::ui::Window& w, std::string& prompt);

}  // namespace tq
