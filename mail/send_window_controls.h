#pragma once
// The window "Sending Emails" of mailout's SMTP send.
#include <string>

#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace tq::mail {

enum SendWindowControl {
  SEND_PICTURE = 1,
  SEND_PROMPT,
  SEND_CANCEL,
};

// Posted by the worker when the transport has finished.
inline constexpr int EVENT_SEND_DONE = rt::EVENT_USER + 41;

void declareSendWindow(rt::ui::Window& w, std::string& prompt);

}  // namespace tq::mail
