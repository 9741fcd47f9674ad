/*
 * Shows the system's password prompt as a modal window. It has an icon, the read-only
 * PASSWORD_NOTES text, a masked entry bound to a local string, and an OK button. When the window
 * is gone, the typed text is handed to ENTERED_PWRD and the local copy is wiped.
 */
#include "functions/passwords/ENTERPASSWORD.h"

#include <string>

#include "dictionary/globals/handover_current.h"
#include "functions/passwords/password_digest.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// Control ids of the window, numbered from 1.
enum { IMAGE = 1, NOTES, PASSWORD, OK };
}

void ENTERPASSWORD() {
  using namespace rt::ui;
  // Cleared before the prompt, so an earlier entry is not carried into this one.
  ENTERED_PWRD.clear();
  std::string notes = PASSWORD_NOTES.clip(), typed;
  {
    Window w("Enter Password", "EnterPassword");
    w.at({0, 0, 220, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
    w.add(Kind::Image, IMAGE, "security.ico", {6, 6, 24, 24});
    w.add(Kind::Text, NOTES, notes, {36, 6, 178, 60}).flags(CF_READONLY).use(notes);
    w.add(Kind::Entry, PASSWORD, "", {36, 72, 100, 12}).flags(CF_PASSWORD).use(typed);
    w.add(Kind::Button, OK, "OK", {150, 90, 50, 14}).flags(CF_DEFAULT).tip("Accept Entry");
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // OK only posts a close request; the loop ends when accept reports no more events.
      if (e.code == rt::EVENT_ACCEPTED && e.control == OK) w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  ENTERED_PWRD = typed;
  pwd::wipe(typed);
}

}  // namespace tq
