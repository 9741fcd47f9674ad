/*
 * Keeps the process's single UI backend behind a mutex, created headless on first use, and
 * forwards the file, font, colour and pop-up requests to whichever backend is current. backend()
 * returns a shared_ptr copy, so a backend replaced by setBackend stays alive until calls already
 * made through it return.
 */
#include "runtime/ui/backend.h"

#include <mutex>

#include "runtime/ui/headless_backend.h"

namespace rt::ui {

namespace {
std::mutex backendMutex;
std::shared_ptr<Backend>& current() {
  static std::shared_ptr<Backend> b = std::make_shared<HeadlessBackend>();
  return b;
}
}  // namespace

std::shared_ptr<Backend> backend() {
  std::lock_guard<std::mutex> lock(backendMutex);
  return current();
}

void setBackend(std::shared_ptr<Backend> b) {
  std::lock_guard<std::mutex> lock(backendMutex);
  // Passing null installs a fresh headless backend.
  current() = b ? std::move(b) : std::make_shared<HeadlessBackend>();
}

std::optional<std::string> chooseFile(const FileRequest& request) { return backend()->chooseFile(request); }
std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& start) {
  return backend()->chooseFont(title, start);
}
std::optional<Colour> chooseColour(const std::string& title, Colour start) {
  return backend()->chooseColour(title, start);
}

int popup(const std::string& menu) { return backend()->popup(menu); }

}  // namespace rt::ui
