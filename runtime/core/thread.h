#pragma once
// Procedure threads: a procedure is started on a real thread of its own with up
// to three text parameters and is known by its thread number. The program's
// first thread is number 1; numbers are never reused while the process runs.
// Per-thread state (record buffers, per-thread globals) is plain thread_local.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The three text parameters a started procedure receives (blank when not given).
struct ThreadParameters {
  std::string p1, p2, p3;
};

using Procedure = std::function<void(const ThreadParameters&)>;

// Starts `procedure` on a new thread and returns its thread number. The stack
// size is a hint (bytes, 0 = default); procedures get at least the default.
int start(Procedure procedure, std::string_view p1 = {}, std::string_view p2 = {},
          std::string_view p3 = {}, std::size_t stackBytes = 0);

// The number of the calling thread. A thread not started by start() gets the
// next free number on first use; the first thread of the process is 1.
int thisThread();

// True while the procedure of thread `number` has not returned.
bool threadRunning(int number);

// Waits until thread `number` has returned and gone (its own data freed);
// false when the timeout passes first. Returns at once for unknown or ended
// threads.
bool waitThread(int number, std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// Waits until the threads whose procedures have returned have gone too: what
// a program or a test does before it ends, so that no thread still frees its
// data while the process frees its libraries.
void joinEndedThreads();

// Numbers of the threads started by start() that are still running.
std::vector<int> runningThreads();

// Gives the processor to other threads for a moment.
void yieldThread();

namespace detail {
// Starts a procedure on a new thread that takes over number 1 (used when the
// process's own first thread must run the screen's event loop), after giving
// the calling thread number 0.
int startAsFirstThread(Procedure procedure);
}  // namespace detail

}  // namespace rt
