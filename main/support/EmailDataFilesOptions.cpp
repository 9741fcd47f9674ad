/*
 * Shows a modal dialog that asks whether to include the archived e-filing logs and asks for a
 * password. OK with a password that is blank after clipping raises a message and returns focus to
 * the password entry; otherwise OK closes the dialog. However the dialog closes, the checkbox
 * state and the password entry are returned.
 */
#include "main/support/EmailDataFilesOptions.h"

#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace tq {

uint8_t EmailDataFilesOptions(std::string& password) {
  using namespace rt::ui;
  int includeArchive = 0;
  std::string entered;
  Window w("Email Data Files", "");
  w.at({0, 0, 230, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Group, EMAILOPT_GROUP, "Options", {6, 4, 218, 46});
  w.add(Kind::Check, EMAILOPT_INCLUDEARCHIVE, "Include Archived eFiling Log files", {14, 16, 150, 10})
      .use(includeArchive);
  w.add(Kind::Prompt, EMAILOPT_PASSWORD_PROMPT, "Password:", {14, 32, 60, 10});
  w.add(Kind::Entry, EMAILOPT_PASSWORD, "", {76, 30, 140, 12}).flags(CF_PASSWORD | CF_REQUIRED).use(entered);
  w.add(Kind::Image, EMAILOPT_ICON, "ICON:Information", {8, 58, 20, 20});
  w.add(Kind::String, EMAILOPT_DELAY_TEXT, "There will be a short delay whilst the files are prepared.", {34, 58, 190, 10});
  w.add(Kind::String, EMAILOPT_BEGIN_TEXT, "Click OK to begin preparing files.", {34, 70, 190, 10});
  w.add(Kind::Button, EMAILOPT_OK, "OK", {90, 90, 50, 14}).flags(CF_DEFAULT);
  w.open();
  w.select(EMAILOPT_INCLUDEARCHIVE);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == EMAILOPT_OK) {
      // A password made only of spaces counts as empty here.
      if (rt::clip(entered).empty()) {
        rt::message(kPasswordRequiredText, kPasswordRequiredTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
        w.select(EMAILOPT_PASSWORD);
        continue;
      }
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // Cut to 65 characters on every exit path, including closing without OK, which can hand back a
  // blank password.
  password = rt::cut(entered, 65);
  return includeArchive ? 1 : 0;
}

}  // namespace tq
