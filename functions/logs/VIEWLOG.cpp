/*
 * Shows a log in a resizable window whose text box is bound to a truncated working copy. Its
 * buttons clear the caller's log, print it through PRINTLOG or copy it to the clipboard. A
 * process-wide counter allows one window at a time, and a registered procedure lets the same view
 * be started by name from thread parameters.
 */
#include "functions/logs/VIEWLOG.h"

#include <atomic>

#include "dictionary/services/procedures.h"
#include "functions/logs/PRINTLOG.h"
#include "functions/logs/log_text.h"
#include "functions/mail/one_instance.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace tq {
namespace {

std::atomic<int> openInstance{0};

ProcedureRegistration registration(proc::VIEWLOG, [](const rt::ThreadParameters& p) {
  std::string log(p.p2);
  std::string hide = rt::clip(p.p3);
  // Any third parameter other than blank or "0" hides the Clear button.
  VIEWLOG(p.p1, log, hide.empty() || hide == "0" ? 0 : 1);
});

}  // namespace

void VIEWLOG(std::string_view title, std::string& logString, uint8_t hideClear, uint8_t /*wordWrap*/) {
  OneInstance instance(openInstance);
  if (!instance.claimed()) return;
  using namespace rt::ui;
  std::string shown = logText(logString);
  Window w(rt::clip(title), "ViewLog");
  w.at({0, 0, 400, 260}).flags(WF_RESIZABLE | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Text, VIEWLOG_TEXT, "", {4, 4, 392, 232}).use(shown).anchor(ANCHOR_GROW);
  w.add(Kind::Button, VIEWLOG_CLEAR, "Clear", {4, 240, 60, 14}).flags(hideClear ? unsigned(CF_HIDDEN) : 0u)
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, VIEWLOG_PRINT, "Print", {206, 240, 60, 14}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, VIEWLOG_COPY, "Copy to Clipboard", {270, 240, 62, 14}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, VIEWLOG_CLOSE, "Close", {336, 240, 60, 14}).flags(CF_CANCEL)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(VIEWLOG_TEXT);
    if (e.code == rt::EVENT_GAINFOCUS) w.display();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case VIEWLOG_CLEAR:
        // Both the caller's string and the shown copy are emptied, so the window and the log stay
        // in agreement.
        logString.clear();
        shown.clear();
        w.display();
        break;
      case VIEWLOG_PRINT:
        // Passes the caller's full log, not the shown copy; PRINTLOG cuts it to the working size
        // itself.
        PRINTLOG(title, logString);
        break;
      case VIEWLOG_COPY:
        desktop::copyToClipboard(rt::clip(shown));
        break;
      case VIEWLOG_CLOSE:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
}

}  // namespace tq
