/*
 * The base backend's clipboard records each text in a process-wide list under one mutex. The free
 * function forwards to the current backend, and the readers copy or empty that list under the same
 * mutex.
 */
#include "runtime/ui/clipboard.h"

#include <mutex>

#include "runtime/ui/backend.h"

namespace rt::ui {

namespace {
std::mutex& recordMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& record() {
  static std::vector<std::string> r;
  return r;
}
}  // namespace

void Backend::setClipboardText(const std::string& text) {
  std::lock_guard lock(recordMutex());
  record().push_back(text);
}

void setClipboardText(const std::string& text) { backend()->setClipboardText(text); }

std::vector<std::string> recordedClipboard() {
  std::lock_guard lock(recordMutex());
  return record();
}

void clearRecordedClipboard() {
  std::lock_guard lock(recordMutex());
  record().clear();
}

}  // namespace rt::ui
