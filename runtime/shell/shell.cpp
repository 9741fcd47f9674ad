/*
 * Starts helper programs with an argument vector through posix_spawn. execute() hands a file or
 * address to lp or xdg-open. run() and runWatched() first check that the program is executable,
 * then wait for it, watch it briefly, or leave a detached thread to reap it. A process-wide count
 * of live Recorders, guarded by one mutex, diverts only execute() into an in-memory list.
 */
#include "runtime/shell/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

extern char** environ;

namespace rt::shell {
namespace {

// Guards both recorders and recorded; execute() and every Recorder method take it.
std::mutex recordMutex;
int recorders = 0;
std::vector<Request> recorded;

// Starts the program (looked up on PATH when `search`); the pid, or -errno.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, bool search) {
  // argv points into these strings, so `all` must outlive the spawn call; argv[0] is the program
  // as given.
  std::vector<std::string> all;
  all.reserve(arguments.size() + 1);
  all.push_back(program);
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = search ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                  : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawn returns the error number instead of setting errno, so a failure such as ENOENT
  // comes back as -ENOENT.
  return rc == 0 ? pid : -rc;
}

int waitFor(pid_t pid) {
  int status = 0;
  // A wait cut short by a signal is retried; any other failure returns minus errno.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -errno;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by signal 9 reports 137.
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Reaps a program that runs on without the caller waiting for it.
void reapLater(pid_t pid) {
  // The thread blocks in waitpid so the child does not linger as a zombie; its status is
  // discarded.
  std::thread([pid] { waitFor(pid); }).detach();
}

bool isAddress(std::string_view target) {
  return target.find("://") != std::string_view::npos || target.rfind("mailto:", 0) == 0;
}

}  // namespace

bool execute(std::string_view target, Verb verb) {
  {
    std::lock_guard<std::mutex> lock(recordMutex);
    // While recording, even an empty target is kept and reported as success.
    if (recorders > 0) {
      recorded.push_back({verb, std::string(target)});
      return true;
    }
  }
  if (target.empty()) return false;
  std::string t(target);
  // A web address has nothing to print: it opens in the browser either way.
  bool print = verb == Verb::Print && !isAddress(t);
  // "--" stops lp from reading a target that starts with '-' as an option.
  pid_t pid = print ? spawn("lp", {"--", t}, true) : spawn("xdg-open", {t}, true);
  if (pid < 0) return false;
  reapLater(pid);
  return true;
}

int run(const std::string& program, const std::vector<std::string>& arguments, bool wait) {
  if (program.empty()) return -ENOENT;
  // access() does not search PATH, so `program` must be a path; an errno of 0 becomes ENOENT so
  // the result stays negative.
  if (access(program.c_str(), X_OK) != 0) return -(errno ? errno : ENOENT);
  pid_t pid = spawn(program, arguments, false);
  if (pid < 0) return pid;
  if (wait) return waitFor(pid);
  reapLater(pid);
  return 0;
}

int runWatched(const std::string& program, const std::vector<std::string>& arguments, int settle) {
  if (program.empty()) return -ENOENT;
  if (access(program.c_str(), X_OK) != 0) return -(errno ? errno : ENOENT);
  pid_t pid = spawn(program, arguments, false);
  if (pid < 0) return pid;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(settle);
  for (;;) {
    int status = 0;
    // WNOHANG returns 0 while the child runs, so the loop polls every 10 ms until the window ends;
    // a settle of 0 still polls once.
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }
    if (done < 0 && errno != EINTR) return -errno;
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reapLater(pid);
  return kStillRunning;
}

Recorder::Recorder() {
  std::lock_guard<std::mutex> lock(recordMutex);
  // Only the first of nested recorders starts from an empty list; later ones share it.
  if (recorders++ == 0) recorded.clear();
}

Recorder::~Recorder() {
  std::lock_guard<std::mutex> lock(recordMutex);
  // The last recorder to go empties the list, so a later recording starts empty.
  if (--recorders == 0) recorded.clear();
}

std::vector<Request> Recorder::requests() const {
  std::lock_guard<std::mutex> lock(recordMutex);
  return recorded;
}

void Recorder::clear() {
  std::lock_guard<std::mutex> lock(recordMutex);
  recorded.clear();
}

}  // namespace rt::shell
