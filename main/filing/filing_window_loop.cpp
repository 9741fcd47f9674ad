/*
 * Runs a filing window's events through its routine until no event is left.
 */
#include "main/filing/filing_window_loop.h"

namespace tq::filing {

void runFilingWindow(rt::ui::Window& w, bool open, const std::function<bool(const rt::Event&)>& takeEvent) {
  if (!open) w.post(rt::EVENT_CLOSEWINDOW);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Once takeEvent answers false, later events are no longer handed on, and the close is posted
    // only once.
    if (open && !takeEvent(e)) {
      open = false;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq::filing
