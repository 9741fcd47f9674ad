/*
 * Sends every message box through one process-wide presenter. The presenter is copied under a
 * mutex, so one replaced by setMessagePresenter during a call stays alive for that call. With none
 * installed, a static headless presenter answers from a queue of scripted buttons, else from the
 * box's defaults. It records each box for the headless test functions, which share its own mutex.
 */
#include "runtime/core/message.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace rt {

namespace {

std::mutex presenterMutex;
// Empty means the headless presenter answers.
std::shared_ptr<MessagePresenter> currentPresenter;

class HeadlessPresenter final : public MessagePresenter {
 public:
  unsigned present(const MessageBox& box) override {
    std::lock_guard<std::mutex> lock(mutex_);
    shown_.push_back(box);
    if (!answers_.empty()) {
      unsigned answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    // Without a scripted answer, the default button is used; for a captioned box, button 1;
    // otherwise the lowest button bit offered, so BUTTON_YES|BUTTON_NO gives BUTTON_YES.
    if (box.defaultButton) return box.defaultButton;
    if (!box.captions.empty()) return 1;
    for (unsigned b = 1; b <= BUTTON_HELP; b <<= 1)
      if (box.buttons & b) return b;
    return BUTTON_OK;
  }
  std::mutex mutex_;
  std::deque<unsigned> answers_;
  std::vector<MessageBox> shown_;
};

HeadlessPresenter& headlessPresenter() {
  static HeadlessPresenter presenter;
  return presenter;
}

}  // namespace

unsigned message(std::string_view text, std::string_view title, Icon icon, unsigned buttons,
                 unsigned defaultButton) {
  // A box asked with no buttons gets OK.
  MessageBox box{std::string(text), std::string(title), icon, buttons ? buttons : BUTTON_OK, defaultButton};
  std::shared_ptr<MessagePresenter> presenter;
  {
    std::lock_guard<std::mutex> lock(presenterMutex);
    // The shared_ptr is copied, and the mutex is released before present runs, because present
    // blocks until the user answers.
    presenter = currentPresenter;
  }
  if (presenter) return presenter->present(box);
  return headlessPresenter().present(box);
}

std::vector<std::string> splitCaptions(std::string_view captions) {
  std::vector<std::string> out;
  for (size_t start = 0; start <= captions.size();) {
    // Every "|" splits: "" gives one empty caption, and "A||B" gives three, the middle one empty.
    size_t bar = std::min(captions.find('|', start), captions.size());
    out.emplace_back(captions.substr(start, bar - start));
    start = bar + 1;
  }
  return out;
}

unsigned message(std::string_view text, std::string_view title, Icon icon, std::string_view captions,
                 unsigned defaultButton) {
  MessageBox box{std::string(text), std::string(title), icon, 0, defaultButton, splitCaptions(captions)};
  // A default past the last caption becomes 0, so the presenter sees no default button.
  if (box.defaultButton > box.captions.size()) box.defaultButton = 0;
  std::shared_ptr<MessagePresenter> presenter;
  {
    std::lock_guard<std::mutex> lock(presenterMutex);
    presenter = currentPresenter;
  }
  unsigned pressed = presenter ? presenter->present(box) : headlessPresenter().present(box);
  // Anything but a button's number (the box closed) counts as the last button.
  return pressed >= 1 && pressed <= box.captions.size() ? pressed : unsigned(box.captions.size());
}

void setMessagePresenter(std::shared_ptr<MessagePresenter> presenter) {
  std::lock_guard<std::mutex> lock(presenterMutex);
  currentPresenter = std::move(presenter);
}

namespace headless {

void scriptAnswer(unsigned button) {
  auto& p = headlessPresenter();
  std::lock_guard<std::mutex> lock(p.mutex_);
  p.answers_.push_back(button);
}

std::vector<MessageBox> shownMessages() {
  auto& p = headlessPresenter();
  std::lock_guard<std::mutex> lock(p.mutex_);
  return p.shown_;
}

void clearMessages() {
  auto& p = headlessPresenter();
  std::lock_guard<std::mutex> lock(p.mutex_);
  p.shown_.clear();
  p.answers_.clear();
}

}  // namespace headless
}  // namespace rt
