/*
 * Runs the single-instance Communications Log window, taking its layout from declareCommsLogWindow
 * and its tab rules from comms_log_rules. ViewSRLog claims the window through an atomic thread id,
 * then feeds each event to handleCommsLogEvent until accept yields EVENT_NONE. Print and Clear
 * copy or empty buffers while commsLogMutex() is held, and PRINTLOG runs only after the lock is
 * released.
 */
#include "main/efiling/comms_log_window.h"

#include <atomic>
#include <mutex>
#include <string>

#include "dictionary/services/procedures.h"
#include "functions/efiling/comms_log.h"
#include "functions/logs/PRINTLOG.h"
#include "main/efiling/comms_log_controls.h"
#include "main/efiling/comms_log_rules.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace efiling;

// The thread of the open window; 0 when none.
std::atomic<int> ViewSRLogThread{0};

void printCommsLogEntry(int i) {
  std::string text;
  {
    std::lock_guard lock(commsLogMutex());
    // The text is copied under the lock and printed outside it, so the mutex is not held while
    // printing.
    text = commsLogTab(i).log->str();
  }
  PRINTLOG(commsLogTab(i).printTitle, text);
}

void clear(int i) {
  std::lock_guard lock(commsLogMutex());
  for (auto* log : logsClearedBy(i)) log->clear();
}

void handleCommsLogEvent(rt::ui::Window& w, const rt::Event& e) {
  if (e.code == rt::EVENT_GAINFOCUS) {  // opened again: to the front
    w.showWindow(true);
    return;
  }
  if (e.code != rt::EVENT_ACCEPTED) return;
  if (e.control == SRLOG_CLOSE) w.close();
  for (int i = 0; i < kCommsLogTabs; ++i) {
    if (e.control == SRLOG_PRINT + i) printCommsLogEntry(i);
    if (e.control == SRLOG_CLEAR + i) clear(i);
  }
}

}  // namespace

void ViewSRLog() {
  int expected = 0;
  // If another thread owns the window, expected now holds that thread's id and the focus event is
  // posted there.
  if (!ViewSRLogThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  rt::ui::Window w("Communications Log", "ViewSRLog");
  declareCommsLogWindow(w);
  w.open();
  w.select(SRLOG_TEXT);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handleCommsLogEvent(w, e);
  }
  ViewSRLogThread = 0;
}

namespace {
ProcedureRegistration registerViewSRLog(proc::ViewSRLog, [](const rt::ThreadParameters&) { ViewSRLog(); });
// The frame's "View Comms Log" opens the same window on the frame's thread.
ProcedureRegistration registerViewTQLog(proc::ViewTQLog, [](const rt::ThreadParameters&) { ViewSRLog(); });
}  // namespace

}  // namespace tq
