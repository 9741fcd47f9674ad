#pragma once
// Waiting in a test for a file that another process writes (a stand-in
// program that the code under test started, and that nobody waits for): the
// wait wakes on the file system's events in the file's folder, never on a
// timer, and gives up after a bound.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// Waits until `ready()` is true, looking again at every change in `folder`;
// false when `timeout` passes first.
inline bool waitForFolderEvent(const std::string& folder, const std::function<bool()>& ready,
                               std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Watched before the first look, so no change in between is missed.
  if (fd >= 0) ::inotify_add_watch(fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  const auto until = std::chrono::steady_clock::now() + timeout;
  bool done = false;
  while (!(done = ready())) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, int(left.count()));
    char events[4096];
    while (fd >= 0 && ::read(fd, events, sizeof events) > 0) {
    }
  }
  if (fd >= 0) ::close(fd);
  return done;
}

// The text of `path` once it holds `part` (what it holds when the wait ends).
inline std::string fileOnceItHolds(const std::string& path, const std::string& part,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  std::string text;
  auto read = [&] {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return text.find(part) != std::string::npos;
  };
  waitForFolderEvent(std::filesystem::path(path).parent_path().string(), read, timeout);
  return text;
}

// Whether `path` appears within `timeout`.
inline bool fileAppears(const std::string& path, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  return waitForFolderEvent(
      std::filesystem::path(path).parent_path().string(), [&] { return std::filesystem::exists(path); }, timeout);
}
