#pragma once
// The small window shown while e-mail travels ("Sending Emails", "Receiving
// Emails"): a picture, a prompt and "Cancel". Each network step runs on a
// worker thread while the window takes its events on the caller's thread, so
// the database work between steps stays on the caller's thread and buffers.
// "Cancel" (or closing the window) tells the step to stop through the flag
// the transport watches, waits for it, and ends the window.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace rt::ui {
class Window;
}

namespace tq::efiling {

class MailWaitWindow {
 public:
  MailWaitWindow(std::string title, std::string prompt, std::string procedure);
  ~MailWaitWindow();
  MailWaitWindow(const MailWaitWindow&) = delete;
  MailWaitWindow& operator=(const MailWaitWindow&) = delete;

  // Runs `step` on a worker and returns once it has ended: true, or false
  // when the user cancelled (the step has then ended too).
  bool run(const std::function<void()>& step);
  // The flag the transport watches; set by "Cancel".
  const std::atomic<bool>* cancelFlag() const { return &cancel_; }
  bool cancelled() const { return cancel_; }

 private:
  std::string prompt_;
  std::unique_ptr<rt::ui::Window> w_;
  std::atomic<bool> cancel_{false};
};

}  // namespace tq::efiling
