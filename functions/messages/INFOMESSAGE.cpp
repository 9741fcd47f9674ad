/*
 * Shows a modal information window unless its "Don't show again" entry is already set, then runs
 * the window's event loop until it closes. Pressing OK writes the check box's state back to that
 * entry, so the next call with the same title (or, without a title, the same text) returns at
 * once.
 */
#include "functions/messages/INFOMESSAGE.h"

#include "functions/messages/dont_show_again.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace tq {

void INFOMESSAGE(std::string_view message, std::string_view title, std::string_view icon) {
  std::string entry = dontShowAgainEntry(message, title);
  if (dontShowAgain(entry)) return;
  using namespace rt::ui;
  int dontShow = 0;
  std::string text = rt::clip(message);
  Window w(rt::clip(title));
  w.at({0, 0, 260, 90}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Image, INFOMESSAGE_ICON, std::string(icon), {6, 6, 20, 20});
  w.add(Kind::Text, INFOMESSAGE_TEXT, text, {32, 6, 220, 56}).flags(CF_READONLY).use(text);
  w.add(Kind::Button, INFOMESSAGE_OK, "OK", {200, 70, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Check, INFOMESSAGE_DONTSHOWAGAIN, "Don't show this message again", {6, 72, 150, 10}).use(dontShow);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(INFOMESSAGE_ICON);
    if (e.code == rt::EVENT_ACCEPTED && e.control == INFOMESSAGE_OK) {
      // Only OK stores the box; closing the window any other way leaves the stored mark as it was.
      setDontShowAgain(entry, dontShow != 0);
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq
