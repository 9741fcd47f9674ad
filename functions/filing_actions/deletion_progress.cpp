/*
 * Runs a modal progress window that pulls records one at a time through the caller's callback on
 * each timer tick. It keeps percent and count strings, which are bound to the window's controls,
 * up to date. Close requests are refused until the callback reports the end; the window then shows
 * completion and closes itself.
 */
#include "functions/filing_actions/deletion_progress.h"

#include <string>

#include "runtime/ui/window.h"

namespace tq {

namespace {

enum : int { HEADING = 1, TEXT, PERCENT, COUNT, CANCEL };

}  // namespace

void runDeletionProgress(std::string_view text, std::string_view section, int64_t total, int perTick,
                         const std::function<bool()>& handleNext) {
  using namespace rt::ui;
  std::string heading = "Processing Records", line(text), percent = "0% Completed", count;
  int64_t handled = 0;
  bool finished = false;
  auto show = [&] {
    // Guarded against a zero total. For example, 37 handled of 150 gives 3700 / 150 = 24%.
    const int64_t p = total > 0 ? handled * 100 / total : 0;
    percent = std::to_string(p) + "% Completed";
    count = std::to_string(handled) + " / " + std::to_string(total);
  };
  show();

  Window w("Progress...", std::string(section));
  w.at({0, 0, 160, 70}).flags(WF_MODAL | WF_CENTRED).timer(1);
  w.add(Kind::String, HEADING, "", {6, 4, 148, 10}).use(heading);
  w.add(Kind::String, TEXT, "", {6, 16, 148, 10}).use(line);
  w.add(Kind::String, PERCENT, "", {6, 30, 148, 10}).use(percent);
  w.add(Kind::String, COUNT, "", {6, 42, 148, 10}).use(count);
  w.add(Kind::Button, CANCEL, "Cancel", {55, 54, 50, 12}).flags(CF_HIDDEN);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW && !finished) {
      w.keepOpen();  // the process cannot be stopped half way
      continue;
    }
    if (e.code != rt::EVENT_TIMER || finished) continue;
    // The batch stops as soon as the callback returns false, so the callback is never called again
    // after the end.
    for (int i = 0; i < perTick && !finished; ++i) {
      if (handleNext())
        ++handled;
      else
        finished = true;
    }
    show();
    if (finished) {
      // Set after show() so the last state reads "Process Completed" instead of a percentage. The
      // window is redrawn before the close is posted.
      percent = "Process Completed";
      w.display();
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq
