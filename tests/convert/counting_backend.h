#pragma once
// A UI backend in front of another that counts the changes sent to open
// windows (what a procedure thread asks of the screen's thread) and keeps the
// last text and progress value sent to each control.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "runtime/ui/backend.h"

namespace convert_test {

class CountingBackend final : public rt::ui::Backend {
 public:
  explicit CountingBackend(std::shared_ptr<rt::ui::Backend> inner) : inner_(std::move(inner)) {}

  long long changes() const { return changes_.load(); }
  std::string lastText(int control) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
  }
  long long lastProgress(int control) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = progress_.find(control);
    return it == progress_.end() ? -1 : it->second;
  }

  void open(int window, int thread, int owner, std::shared_ptr<const rt::ui::WindowDecl> decl) override {
    inner_->open(window, thread, owner, std::move(decl));
  }
  void apply(int window, const rt::ui::Change& change) override {
    ++changes_;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (change.what == rt::ui::Change::Text) texts_[change.control] = change.text;
      if (change.what == rt::ui::Change::Progress) progress_[change.control] = change.number;
    }
    inner_->apply(window, change);
  }
  void close(int window) override { inner_->close(window); }
  bool realTimers() const override { return inner_->realTimers(); }
  std::optional<std::string> chooseFile(const rt::ui::FileRequest& request) override {
    return inner_->chooseFile(request);
  }

 private:
  std::shared_ptr<rt::ui::Backend> inner_;
  std::atomic<long long> changes_{0};
  mutable std::mutex mutex_;
  std::map<int, std::string> texts_;
  std::map<int, long long> progress_;
};

}  // namespace convert_test
