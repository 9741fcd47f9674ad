/*
 * Declares the modal, centred "Sending Emails" window: a wait picture, a prompt bound to the
 * caller's string, which must outlive the window, and a Cancel button.
 */
#include "mail/send_window_controls.h"

#include "runtime/ui/window.h"

namespace tq::mail {

using namespace rt::ui;

void declareSendWindow(Window& w, std::string& prompt) {
  w.at({0, 0, 200, 62}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Image, SEND_PICTURE, "wait.gif", {6, 6, 24, 24});
  w.add(Kind::String, SEND_PROMPT, "", {36, 12, 158, 10}).use(prompt);
  w.add(Kind::Button, SEND_CANCEL, "Cancel", {75, 42, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::mail
