/*
 * Runs a modal progress window over a source of records: each tick of the window's timer (and its
 * opening) pulls up to `perTick` records through `next`, passes each to `each`, and moves the bar
 * and the percentage line. When the source ends, fails or goes past the wanted range, the timer
 * stops, "Process Completed" is shown and a close is posted to the window's own loop. The table
 * overload only wraps `table.next()` as that source.
 */
#include "main/process/records_process.h"

#include <algorithm>
#include <cstdio>

#include "main/common/standard_warning.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// `threeDigits` pads the number to width 3, so 7 gives "  7% Completed" instead of "7% Completed".
std::string percentText(int percent, bool threeDigits) {
  char text[32];
  std::snprintf(text, sizeof text, threeDigits ? "%3d%% Completed" : "%d%% Completed", percent);
  return text;
}

}  // namespace

void runRecordsProcess(const RecordsProcess& p, rt::Table& table, bool started, const std::function<void()>& each) {
  runRecordsProcess(p, [&table] { return table.next(); }, started, each);
}

void runRecordsProcess(const RecordsProcess& p, const std::function<int()>& next, bool started,
                       const std::function<void()>& each) {
  using namespace rt::ui;
  enum { kText = 1, kProgress, kPercent, kCancel };
  long long done = 0;
  int shownPercent = 0;
  // `finished` starts true when the caller could not start, so the first tick reads nothing and
  // the window closes at once. `closing` keeps the completion step to one run, because events keep
  // arriving until the posted close is handled.
  bool finished = !started, closing = false;
  std::string percent = "0% Completed";
  Window w("Processing Records", p.procedure);
  w.at({0, 0, 160, 64}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(1);
  w.add(Kind::Prompt, kText, p.text, {8, 6, 144, 10});
  w.add(Kind::Progress, kProgress, "", {8, 20, 144, 10}).range(0, 100);
  w.add(Kind::Prompt, kPercent, "", {8, 34, 144, 10}).use(percent);
  w.add(Kind::Button, kCancel, "Cancel", {56, 46, 48, 14}).flags(CF_HIDDEN);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW && !finished) w.keepOpen();  // Esc is caught and ignored
    if (e.code != rt::EVENT_TIMER && e.code != rt::EVENT_OPENWINDOW) continue;
    for (int i = 0; i < p.perTick && !finished; ++i) {
      int rc = next();
      if (rc != 0) {
        if (rc != rt::kRecordNotAvailable) STANDARDWARNING(WARN_RETRIEVAL_ERROR, p.tableName);
        finished = true;
        break;
      }
      if (p.pastEnd && p.pastEnd()) {
        finished = true;
        break;
      }
      ++done;
      each();
      // A total of 0 puts the bar at 100 at once. For example, 3 done of 8 gives 3*100/8 = 37.
      // More records than `total` are clamped to 100.
      int now = p.total > 0 ? int(std::min<long long>(100, done * 100 / p.total)) : 100;
      // The text and bar change only when the whole percent changes, not once per record.
      if (now != shownPercent) {
        shownPercent = now;
        percent = percentText(now, p.threeDigitPercent);
        w.setProgress(kProgress, now);
      }
    }
    if (finished && !closing) {
      closing = true;
      w.setTimer(0);
      percent = "Process Completed";
      w.display();
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq
