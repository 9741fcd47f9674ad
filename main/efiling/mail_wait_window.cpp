#include "main/efiling/mail_wait_window.h"

#include "main/efiling/mail_wait_controls.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq::efiling {

MailWaitWindow::MailWaitWindow(std::string title, std::string prompt, std::string procedure)
    : prompt_(std::move(prompt)), w_(std::make_unique<rt::ui::Window>(std::move(title), std::move(procedure))) {
  declareMailWaitWindow(*w_, prompt_);
  w_->open();
}

MailWaitWindow::~MailWaitWindow() {
  if (w_->isOpen()) {
    w_->close();
    while (w_->accept().code != rt::EVENT_NONE) {
    }
  }
}

bool MailWaitWindow::run(const std::function<void()>& step) {
  if (cancel_) return false;
  rt::ui::Window* w = w_.get();
  // The worker is a thread of the process's own, so a test driver waits for
  // it as for any other; its last act is to post the end of the step.
  const int worker = rt::start([w, &step](const rt::ThreadParameters&) {
    step();
    w->post(EVENT_MAILWAIT_DONE);
  });
  for (;;) {
    rt::Event e = w->accept();
    if (e.code == EVENT_MAILWAIT_DONE || e.code == rt::EVENT_NONE) break;
    const bool cancelPressed = e.code == rt::EVENT_ACCEPTED && e.control == MAILWAIT_CANCEL;
    if (e.code == rt::EVENT_CLOSEWINDOW) w->keepOpen();
    if (cancelPressed || e.code == rt::EVENT_CLOSEWINDOW) {
      cancel_ = true;
      break;
    }
  }
  rt::waitThread(worker, std::chrono::hours(1));
  rt::dropEvents([w](const rt::Event& e) { return e.window == w->id() && e.code == EVENT_MAILWAIT_DONE; });
  return !cancel_;
}

}  // namespace tq::efiling
