/*
 * Opens the Communications Log window on the calling thread, with one tab per global log buffer
 * and a read-only text view, a Print button and a Clear button on each tab. A process-wide atomic
 * holds the id of the thread that owns the window. A second call while the window is open only
 * posts a focus event to that thread and returns. Every read or clear of a buffer happens while
 * commsLogMutex() is held. The event loop runs until accept reports EVENT_NONE, and then the owner
 * is reset to 0.
 */
#include "main/efiling/comms_log_viewer.h"

#include <atomic>
#include <mutex>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "functions/efiling/comms_log.h"
#include "functions/logs/PRINTLOG.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Holds the id of the window's thread, or 0 when the window is closed; a compare-exchange from 0
// claims it.
std::atomic<int> ViewSRLogThread{0};

struct LogTab {
  const char* caption;
  const char* printTitle;
  rt::Text<10000>* log;
};

}  // namespace

void ViewSRLog() {
  using namespace rt::ui;
  int expected = 0;
  // When the exchange fails, expected receives the current owner's thread id, which is where the
  // focus event is sent.
  if (!ViewSRLogThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  const LogTab tabs[5] = {
      {"All", "Communications Log - All", &GLO::SENDRECEIVELOG},
      {"Send Email", "Communications Log - Send Email", &GLO::MAILOUTLOG},
      {"Receive Email", "Communications Log - Receive Email", &GLO::RECEIVEEMAILLOG},
      {"XML Communication", "Communications Log - XML Communication", &GLO::XML_COMMSLOG},
      {"CH Data Check (Output Service)", "Communications Log - Output Service", &GLO::OUTPUT_COMMSLOG},
  };
  Window w("Communications Log", "ViewSRLog");
  w.at({0, 0, 420, 300}).flags(WF_RESIZABLE);
  w.add(Kind::Sheet, SRLOG_SHEET, "", {4, 4, 412, 270});
  for (int i = 0; i < 5; ++i) {
    w.add(Kind::Tab, SRLOG_TAB + i, tabs[i].caption).parent(SRLOG_SHEET);
    rt::Text<10000>* log = tabs[i].log;
    // The getter copies the buffer under the mutex each time the control reads it; the setter
    // discards input because the control is read-only.
    w.add(Kind::Text, SRLOG_TEXT + i, "", {10, 22, 400, 226})
        .parent(SRLOG_TAB + i)
        .flags(CF_READONLY)
        .use([log] {
               std::lock_guard lock(efiling::commsLogMutex());
               return log->str();
             },
             [](const std::string&) {});
    // On the output-service tab (index 4) the two buttons swap places: Print is at x 360 and Clear
    // at x 300.
    const int printX = i == 4 ? 360 : 300, clearX = i == 4 ? 300 : 360;
    w.add(Kind::Button, SRLOG_PRINT + i, "Print", {printX, 252, 50, 14}).parent(SRLOG_TAB + i);
    w.add(Kind::Button, SRLOG_CLEAR + i, "Clear", {clearX, 252, 50, 14}).parent(SRLOG_TAB + i);
  }
  w.add(Kind::Button, SRLOG_CLOSE, "Close", {366, 280, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == SRLOG_CLOSE) w.close();
    for (int i = 0; i < 5; ++i) {
      if (e.control == SRLOG_PRINT + i) {
        std::string text;
        {
          std::lock_guard lock(efiling::commsLogMutex());
          text = tabs[i].log->str();
        }
        PRINTLOG(tabs[i].printTitle, text);
      }
      if (e.control == SRLOG_CLEAR + i) {
        std::lock_guard lock(efiling::commsLogMutex());
        // Clear on tab 0 empties the first four logs and leaves the output-service log untouched.
        if (i == 0)
          for (int k = 0; k < 4; ++k) tabs[k].log->clear();
        else
          tabs[i].log->clear();
      }
    }
  }
  // The owner is reset only after the loop ends, so any call made while the window is open is
  // redirected to this thread.
  ViewSRLogThread = 0;
}

namespace {
ProcedureRegistration registerViewSRLog(proc::ViewSRLog, [](const rt::ThreadParameters&) { ViewSRLog(); });
}  // namespace

}  // namespace tq
