/*
 * Declares the resizable communications log window: a sheet with one tab per log, each tab holding
 * a read-only text bound to its log plus Print and Clear buttons, and a Close button under the
 * sheet.
 */
#include "main/efiling/comms_log_controls.h"

#include <mutex>

#include "functions/efiling/comms_log.h"
#include "main/efiling/comms_log_rules.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// One tab: its text bound to its log, read under the logs' lock.
void declareTab(Window& w, int i) {
  const efiling::CommsLogTab& tab = efiling::commsLogTab(i);
  // Control ids add the tab index to bases ten apart, so more than 10 tabs would make ids from
  // different ranges collide.
  w.add(Kind::Tab, SRLOG_TAB + i, tab.caption).parent(SRLOG_SHEET);
  rt::Text<10000>* log = tab.log;
  // The setter discards whatever it is given, so nothing typed can reach the log.
  w.add(Kind::Text, SRLOG_TEXT + i, "", {10, 22, 400, 226})
      .parent(SRLOG_TAB + i)
      .flags(CF_READONLY)
      .anchor(ANCHOR_GROW)
      .use([log] {
             std::lock_guard lock(efiling::commsLogMutex());
             return log->str();
           },
           [](const std::string&) {});
  // The last tab has its buttons the other way round.
  const bool last = i == efiling::kCommsLogTabs - 1;
  // Example: on the last tab Print sits at 360 and Clear at 300; on every other tab the positions
  // are reversed.
  const int printX = last ? 360 : 300, clearX = last ? 300 : 360;
  const unsigned corner = ANCHOR_RIGHT | ANCHOR_BOTTOM;
  w.add(Kind::Button, SRLOG_PRINT + i, "Print", {printX, 252, 50, 14}).parent(SRLOG_TAB + i).anchor(corner);
  w.add(Kind::Button, SRLOG_CLEAR + i, "Clear", {clearX, 252, 50, 14}).parent(SRLOG_TAB + i).anchor(corner);
}

}  // namespace

void declareCommsLogWindow(Window& w) {
  w.at({0, 0, 420, 300}).flags(WF_SYSTEM_MENU | WF_RESIZABLE);
  w.add(Kind::Sheet, SRLOG_SHEET, "", {4, 4, 412, 270}).anchor(ANCHOR_GROW);
  for (int i = 0; i < efiling::kCommsLogTabs; ++i) declareTab(w, i);
  w.add(Kind::Button, SRLOG_CLOSE, "Close", {366, 280, 50, 14}).flags(CF_CANCEL).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

}  // namespace tq
