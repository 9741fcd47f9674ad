#include "runtime/core/thread.h"

#include <condition_variable>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <openssl/crypto.h>

#include "runtime/core/event.h"

namespace rt {

namespace {

struct Registry {
  std::mutex mutex;
  std::condition_variable ended;
  std::map<int, bool> running;  // started threads still running
  // The system threads not joined yet. A procedure's end is told before its
  // thread has gone (the thread's own data, the UI library's among it, is
  // freed after); a wait joins the thread, so that a process that ends once
  // its threads are waited for never frees its libraries under a thread
  // still going. Ended threads nobody waits for are joined at the next start.
  std::map<int, std::thread> threads;
  int next = 2;
  bool firstTaken = false;
};

// Never destroyed: threads nobody waited for may still be ending while the
// process runs its exit handlers.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

// The thread that loaded the library is the process's first thread.
const std::thread::id firstThreadId = std::this_thread::get_id();

thread_local int currentNumber = -1;

void runProcedure(int number, Procedure procedure, ThreadParameters params) {
  currentNumber = number;
  try {
    procedure(params);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "thread %d ended by an error: %s\n", number, e.what());
  } catch (...) {
    std::fprintf(stderr, "thread %d ended by an error\n", number);
  }
  detail::threadEnded(number);
  // The crypto library's state of this thread goes now, not when the thread
  // has gone: the process may be ending, and its exit frees the library's locks.
  OPENSSL_thread_stop();
  auto& r = registry();
  // Told under the lock: a waiter that sees the thread gone may let the
  // process end at once.
  std::lock_guard<std::mutex> lock(r.mutex);
  r.running.erase(number);
  r.ended.notify_all();
}

// Takes the system threads of the ended procedures out of the registry (under its lock).
std::vector<std::thread> takeEnded(Registry& r) {
  std::vector<std::thread> out;
  for (auto it = r.threads.begin(); it != r.threads.end();) {
    if (r.running.count(it->first)) {
      ++it;
      continue;
    }
    out.push_back(std::move(it->second));
    it = r.threads.erase(it);
  }
  return out;
}

// Joins threads whose procedures have ended: they are only freeing their own data.
void join(std::vector<std::thread>& threads) {
  for (std::thread& t : threads)
    if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
    else if (t.joinable()) t.detach();
}

int launch(int number, Procedure procedure, ThreadParameters params) {
  auto& r = registry();
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    r.running[number] = true;
  }
  std::thread thread(runProcedure, number, std::move(procedure), std::move(params));
  std::vector<std::thread> ended;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    r.threads.emplace(number, std::move(thread));
    ended = takeEnded(r);
  }
  join(ended);
  return number;
}

}  // namespace

int start(Procedure procedure, std::string_view p1, std::string_view p2, std::string_view p3,
          std::size_t /*stackBytes*/) {
  // The platform's default stack (megabytes) is far above the sizes procedures ask for.
  int number;
  {
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    number = r.next++;
  }
  return launch(number, std::move(procedure),
                ThreadParameters{std::string(p1), std::string(p2), std::string(p3)});
}

int thisThread() {
  if (currentNumber >= 0) return currentNumber;
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (std::this_thread::get_id() == firstThreadId && !r.firstTaken) {
    r.firstTaken = true;
    currentNumber = 1;
  } else {
    currentNumber = r.next++;
  }
  return currentNumber;
}

bool threadRunning(int number) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.running.count(number) != 0;
}

bool waitThread(int number, std::chrono::milliseconds timeout) {
  auto& r = registry();
  std::unique_lock<std::mutex> lock(r.mutex);
  if (!r.ended.wait_for(lock, timeout, [&] { return r.running.count(number) == 0; })) return false;
  std::vector<std::thread> gone;
  if (auto it = r.threads.find(number); it != r.threads.end()) {
    gone.push_back(std::move(it->second));
    r.threads.erase(it);
  }
  lock.unlock();
  join(gone);
  return true;
}

void joinEndedThreads() {
  auto& r = registry();
  std::vector<std::thread> ended;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    ended = takeEnded(r);
  }
  join(ended);
}

std::vector<int> runningThreads() {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<int> out;
  for (auto& [n, running] : r.running) out.push_back(n);
  return out;
}

void yieldThread() { std::this_thread::yield(); }

namespace detail {

int startAsFirstThread(Procedure procedure) {
  auto& r = registry();
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    r.firstTaken = true;
  }
  currentNumber = 0;
  return launch(1, std::move(procedure), ThreadParameters{});
}

}  // namespace detail
}  // namespace rt
