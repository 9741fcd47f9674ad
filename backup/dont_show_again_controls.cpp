/*
 * Declares the modal message window: icon, message, a default OK button, and a check box bound to
 * the caller's int, which must outlive the window.
 */
#include "backup/dont_show_again_controls.h"

#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::backup {

using namespace rt::ui;

void declareDontShowAgainWindow(Window& w, const std::string& icon, const std::string& message, int& dontShowAgain) {
  w.at({0, 0, 280, 110}).flags(WF_MODAL | WF_CENTRED | WF_SYSTEM_MENU);
  w.add(Kind::Image, DSA_ICON, icon, {8, 8, 20, 20});
  w.add(Kind::Prompt, DSA_MESSAGE, message, {36, 8, 236, 70});
  w.add(Kind::Button, DSA_OK, "OK", {222, 88, 50, 14}).flags(CF_DEFAULT);
  bind(w.add(Kind::Check, DSA_DONTSHOWAGAIN, "Don't show this message again", {8, 90, 150, 10}), dontShowAgain);
}

}  // namespace tq::backup
