/*
 * Keeps the headless tray's icons as a list of entries, at most one per window, in mutex-guarded
 * shared state. add replaces any entry of the same window and is refused while the tray is marked
 * unavailable. modify and remove only touch existing entries, and click notifies the thread
 * recorded in the window's entry.
 */
#include "runtime/ui/tray.h"

#include <algorithm>
#include <mutex>

#include "runtime/core/event.h"

namespace rt::ui {

struct HeadlessTray::State {
  mutable std::mutex mutex;
  bool available = true;
  std::vector<TrayEntry> entries;
};

HeadlessTray::HeadlessTray() : state_(std::make_shared<State>()) {}

bool HeadlessTray::add(const TrayEntry& entry) {
  std::lock_guard<std::mutex> l(state_->mutex);
  if (!state_->available) return false;
  auto& e = state_->entries;
  // An earlier icon of the same window is dropped, so adding twice replaces.
  e.erase(std::remove_if(e.begin(), e.end(), [&](const TrayEntry& x) { return x.window == entry.window; }), e.end());
  e.push_back(entry);
  return true;
}

bool HeadlessTray::modify(const TrayEntry& entry) {
  std::lock_guard<std::mutex> l(state_->mutex);
  for (auto& x : state_->entries)
    if (x.window == entry.window) {
      x = entry;
      return true;
    }
  return false;
}

bool HeadlessTray::remove(int window) {
  std::lock_guard<std::mutex> l(state_->mutex);
  auto& e = state_->entries;
  auto n = e.size();
  e.erase(std::remove_if(e.begin(), e.end(), [&](const TrayEntry& x) { return x.window == window; }), e.end());
  return e.size() != n;
}

void HeadlessTray::setAvailable(bool on) {
  std::lock_guard<std::mutex> l(state_->mutex);
  state_->available = on;
}

std::vector<TrayEntry> HeadlessTray::entries() const {
  std::lock_guard<std::mutex> l(state_->mutex);
  return state_->entries;
}

bool HeadlessTray::click(int window, TrayNotification what) {
  int thread = 0;
  {
    std::lock_guard<std::mutex> l(state_->mutex);
    for (auto& x : state_->entries)
      if (x.window == window) thread = x.thread;
  }
  // With no entry thread stays 0 and nothing is notified.
  return thread && notify(thread, what, window);
}

HeadlessTray& headlessTray() {
  static HeadlessTray tray;
  return tray;
}

}  // namespace rt::ui
