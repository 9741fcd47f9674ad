/*
 * Asks for a presenter's PIN in a modal window and keeps asking until the typed text matches or
 * the user cancels. pinMatches turns both texts into password digests and compares the digests;
 * wrongPinText builds the message shown after a mismatch. The typed text is wiped after each
 * failed try and again once the window has closed.
 */
#include "functions/efiling/EnterEfilePIN.h"

#include <string>

#include "functions/passwords/password_digest.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

bool pinMatches(std::string_view typed, std::string_view pin) {
  return pwd::sameDigest(pwd::digestOf(typed), pwd::digestOf(pin));
}

std::string wrongPinText(std::string_view presenterName) {
  return "The PIN is not correct. You must enter the correct PIN for " + rt::clip(presenterName) +
         " before you can eFile.";
}

}  // namespace efiling

uint8_t EnterEfilePIN(std::string_view pin, std::string_view presenterName) {
  using namespace rt::ui;
  std::string prompt = "Enter the Companies House eFiling PIN for\r\n" + rt::clip(presenterName) + ":";
  std::string typed;
  uint8_t result = 0;
  {
    Window w("Companies House eFiling", "EnterEfilePIN");
    w.at({0, 0, 220, 100}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
    w.add(Kind::Image, EFILEPIN_IMAGE, "F_secure.ico", {6, 6, 24, 24});
    w.add(Kind::Prompt, EFILEPIN_PROMPT, prompt, {36, 6, 178, 20});
    w.add(Kind::Entry, EFILEPIN_ENTRY, "", {36, 30, 100, 12}).flags(CF_PASSWORD).use(typed);
    w.add(Kind::Prompt, EFILEPIN_NOTE,
          "A PIN has been entered for this eFiling account, so you must enter it each time you eFile.",
          {36, 46, 178, 24});
    w.add(Kind::Button, EFILEPIN_OK, "OK", {110, 78, 50, 14}).flags(CF_DEFAULT);
    w.add(Kind::Button, EFILEPIN_CANCEL, "Cancel", {164, 78, 50, 14}).flags(CF_CANCEL);
    w.open();
    w.select(EFILEPIN_ENTRY);
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code != rt::EVENT_ACCEPTED) continue;
      if (e.control == EFILEPIN_CANCEL) {
        w.post(rt::EVENT_CLOSEWINDOW);
      } else if (e.control == EFILEPIN_OK) {
        if (efiling::pinMatches(typed, pin)) {
          result = 1;
          w.post(rt::EVENT_CLOSEWINDOW);
        } else {
          rt::message(efiling::wrongPinText(presenterName), "Incorrect PIN", rt::Icon::Exclamation);
          // Clears the failed entry before the focus goes back to it for another try.
          pwd::wipe(typed);
          w.select(EFILEPIN_ENTRY);
        }
      }
    }
  }
  // Wipes the typed text on every way out, cancel included.
  pwd::wipe(typed);
  return result;
}

}  // namespace tq
