/*
 * Lays out the wait window: a picture, a prompt showing the caller's string passed by reference,
 * and a Cancel button marked as the cancel control.
 */
#include "main/efiling/mail_wait_controls.h"

#include "runtime/ui/window.h"

namespace tq {

using namespace rt::ui;

void declareMailWaitWindow(Window& w, std::string& prompt) {
  w.at({0, 0, 200, 62}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Image, MAILWAIT_PICTURE, "wait.gif", {6, 6, 24, 24});
  w.add(Kind::String, MAILWAIT_PROMPT, "", {36, 12, 158, 10}).use(prompt);
  w.add(Kind::Button, MAILWAIT_CANCEL, "Cancel", {75, 42, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq
