/*
 * Implements the timer-driven record loop of the progress manager. RUN or RESET fills in defaults
 * and shows the percentage, and OPEN sets the bar's range and starts the timer. Each timer event
 * reaching TAKEEVENT calls ASK, which reads up to RECORDSPERCYCLE records, counts and hands each
 * on, and redraws the percentage. When NEXT finds no record, GETEOF picks the completed or
 * no-records ending over the cancelled one. Either way PROGRESSCANCELLED is set, and through
 * running() it and PROGRESSPAUSED gate all further work.
 */
#include "kit/queue_progress.h"

#include "runtime/core/text_value.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
rt::ui::Window* win() { return rt::ui::Window::current(); }

}  // namespace

void QProcessManagerClass::INIT() {
  PROGRESSPAUSED = false;
  PROGRESSCANCELLED = false;
}

void QProcessManagerClass::OPEN() {
  rt::ui::Window* w = win();
  if (!w) return;
  if (CONTROLPROGRESS) w->control(CONTROLPROGRESS).range(1, 100);
  // A paused or cancelled manager opens without a running timer.
  if (running()) w->setTimer(TIMER);
}

void QProcessManagerClass::SETDEFAULT() {
  if (!RECORDSPERCYCLE) RECORDSPERCYCLE = 1;
  if (!LOW) LOW = 1;
  if (!HIGH) HIGH = 100;
  if (!TIMER) TIMER = 10;
  PROGRESSCANCELLED = false;
  RECORDSPROCESSED = 0;
  RECORDSTOPROCESS = 0;
  // RUN calls this, so a SETCLOSEWINDOW(false) made before RUN is overwritten.
  CLOSEWINDOWATEND = true;
}

void QProcessManagerClass::SETCONTROLS(const std::string& completedText, std::int32_t progress, std::int32_t cancel,
                                       std::int32_t percentText, std::int32_t pause) {
  SETCONTROLPROGRESS(progress);
  SETCONTROLCANCEL(cancel);
  SETCONTROLTEXT(percentText);
  SETCONTROLPAUSE(pause);
  SETCOMPLETEDTEXT(completedText);
}

// Unlike SETDEFAULT, this keeps RECORDSTOPROCESS and CLOSEWINDOWATEND and redraws straight away.
void QProcessManagerClass::RESET() {
  if (!RECORDSPERCYCLE) RECORDSPERCYCLE = 1;
  if (!LOW) LOW = 1;
  if (!HIGH) HIGH = 100;
  if (!TIMER) TIMER = 10;
  PROGRESSCANCELLED = false;
  RECORDSPROCESSED = 0;
  display();
}

void QProcessManagerClass::RUN() {
  SETDEFAULT();
  RECORDSTOPROCESS = GETRECORDSTOPROCESS();
  display();
}

void QProcessManagerClass::SETPROGRESSLIMITS(std::int32_t timer, std::int32_t recordsPerCycle) {
  TIMER = timer;
  RECORDSPERCYCLE = recordsPerCycle;
  LOW = 1;
  HIGH = 100;
}

int QProcessManagerClass::GETPORCENTILE() {
  if (!RECORDSTOPROCESS) return 0;
  // The product is formed in 64 bits: 30,000,000 records times 100 would overflow 32 bits. 37 of
  // 200 gives 3700 / 200 = 18.
  return static_cast<int>(static_cast<long long>(RECORDSPROCESSED) * 100 / RECORDSTOPROCESS);
}

void QProcessManagerClass::display() {
  rt::ui::Window* w = win();
  if (!w) return;
  int percent = GETPORCENTILE();
  // Shows, for example, "18% " followed by the clipped completed text.
  if (CONTROLPTEXT) w->setText(CONTROLPTEXT, std::to_string(percent) + "% " + rt::clip(COMPLETEDTEXT));
  if (CONTROLPROGRESS) w->setProgress(CONTROLPROGRESS, percent);
}

void QProcessManagerClass::postClose() {
  if (!CLOSEWINDOWATEND) return;
  if (rt::ui::Window* w = win()) w->post(rt::EVENT_CLOSEWINDOW);
}

void QProcessManagerClass::ASK() {
  if (!running()) return;
  for (std::int32_t i = 0; i < RECORDSPERCYCLE; ++i) {
    if (NEXT()) {
      ++RECORDSPROCESSED;
      // A record that fails validation is still counted and shown, so the percentage tracks
      // records read, not records taken.
      if (VALIDATERECORD() == 0) TAKERECORD();
      display();
      continue;
    }
    if (GETEOF()) {
      if (RECORDSPROCESSED > 0)
        TAKECOMPLETED();
      else
        TAKENORECORDS();
      CLOSE();
      // Marks the run as over so later timer events do nothing.
      PROGRESSCANCELLED = true;
    } else {
      PROGRESSCANCELLED = true;
      TAKECANCELLED();
      CLOSE();
    }
    return;
  }
}

int QProcessManagerClass::TAKEEVENT(const rt::Event& e) {
  if (e.code == rt::EVENT_ACCEPTED && CONTROLCANCEL && e.control == CONTROLCANCEL) {
    // Only the first click of the cancel button runs the cancel path.
    if (!PROGRESSCANCELLED) {
      PROGRESSCANCELLED = true;
      TAKECANCELLED();
      CLOSE();
    }
  } else if (e.code == rt::EVENT_ACCEPTED && CONTROLPAUSE && e.control == CONTROLPAUSE) {
    if (!PROGRESSPAUSED) {
      SETPAUSE(true);
      TAKEPAUSED();
    }
  } else if (e.code == rt::EVENT_TIMER) {
    if (running()) ASK();
  }
  rt::ui::Window* w = win();
  // Re-arms the timer whenever the window has none and the run is active, for example after a
  // pause has been lifted.
  if (w && w->decl().timer == 0 && running()) w->setTimer(TIMER);
  return 0;
}

}  // namespace tq
