/*
 * Shows a modal message with either a tick or a cross in the same spot, chosen by whether
 * `success` has any non-blank character. It checks the same "Don't show again" marks that
 * INFOMESSAGE stores, but it has no check box, so it only honours marks set elsewhere.
 */
#include "functions/messages/SUCCESSFAILUREMESSAGE.h"

#include "functions/messages/dont_show_again.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq {

void SUCCESSFAILUREMESSAGE(std::string_view message, std::string_view title, std::string_view success) {
  if (dontShowAgain(dontShowAgainEntry(message, title))) return;
  using namespace rt::ui;
  std::string text = rt::clip(message);
  // For example, a `success` of "  " clips and trims to empty and gives the cross; "Y" gives the
  // tick.
  bool ok = !rt::trimLeft(rt::clip(success)).empty();
  Window w(rt::clip(title));
  w.at({0, 0, 260, 80}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Image, SUCCESSFAILURE_TICK, "F_accept_grn.ico", {6, 6, 20, 20}).flags(ok ? 0u : unsigned(CF_HIDDEN));
  w.add(Kind::Text, SUCCESSFAILURE_TEXT, text, {32, 6, 220, 50}).flags(CF_READONLY).use(text);
  w.add(Kind::Image, SUCCESSFAILURE_CROSS, "F_reject.ico", {6, 6, 20, 20}).flags(ok ? unsigned(CF_HIDDEN) : 0u);
  w.add(Kind::Button, SUCCESSFAILURE_OK, "OK", {200, 60, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == SUCCESSFAILURE_OK) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

}  // namespace tq
