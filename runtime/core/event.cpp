/*
 * Keeps one event queue per thread number in a process-wide table guarded by a single mutex. post
 * and notify append to a target thread's queue and wake its owner, and the owner takes events
 * through waitEvent. While the owner waits with nothing it can take, it counts as idle, and
 * waitIdle watches that state through the shared idleChanged condition. IdleScope and
 * detail::endIdleScope raise and lower an idle count, and threadEnded drops a thread's queue so
 * that later posts to that thread fail.
 */
#include "runtime/core/event.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "runtime/core/thread.h"

namespace rt {

namespace {

struct Queue {
  std::deque<Event> events;
  std::condition_variable wake;
  bool waiting = false;  // the owner is blocked in waitEvent
  bool stale = false;    // something was posted since the owner last looked
  int idleScopes = 0;
  int endedScopes = 0;  // scopes ended early by endIdleScope, not yet left by their owner
  // Idle while any IdleScope is open, or while the owner waits and nothing has been posted since
  // it last scanned. A post sets stale, so the thread counts as busy until it wakes and rescans,
  // even when the new event does not match.
  bool idle() const { return idleScopes > 0 || (waiting && !stale); }
};

struct Queues {
  std::mutex mutex;
  std::condition_variable idleChanged;
  std::map<int, std::unique_ptr<Queue>> byThread;
  std::set<int> ended;

  // Creates the queue on first use, so an event posted before the owner first waits is kept.
  Queue& of(int thread) {
    auto& q = byThread[thread];
    if (!q) q = std::make_unique<Queue>();
    return *q;
  }
};

Queues& queues() {
  static Queues* q = new Queues;  // lives until the process ends; threads may outlive statics
  return *q;
}

}  // namespace

bool post(int thread, Event event) {
  if (event.sender == 0) event.sender = thisThread();
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  // Posts to an ended thread are refused rather than creating a queue nobody would read.
  if (qs.ended.count(thread)) return false;
  Queue& q = qs.of(thread);
  q.events.push_back(std::move(event));
  q.stale = true;
  q.wake.notify_all();
  return true;
}

bool notify(int thread, int code, long long param) {
  Event e;
  e.code = EVENT_NOTIFY;
  e.control = code;
  e.param = param;
  return post(thread, std::move(e));
}

std::optional<Event> waitEvent(const std::function<bool(const Event&)>& match,
                               std::optional<Clock::time_point> deadline) {
  int self = thisThread();
  auto& qs = queues();
  std::unique_lock<std::mutex> lock(qs.mutex);
  Queue& q = qs.of(self);
  for (;;) {
    // Scans in arrival order and takes the first match, leaving earlier events that do not match
    // queued in place.
    for (auto it = q.events.begin(); it != q.events.end(); ++it) {
      if (!match || match(*it)) {
        Event e = std::move(*it);
        q.events.erase(it);
        q.waiting = false;
        return e;
      }
    }
    // The deadline is checked only after a scan, so an event already queued is returned even when
    // the deadline has passed.
    if (deadline && Clock::now() >= *deadline) {
      q.waiting = false;
      return std::nullopt;
    }
    // Going to sleep: clearing stale makes the thread idle, and idleChanged lets waitIdle callers
    // recheck. A timed-out or spurious wake loops back to rescan.
    q.waiting = true;
    q.stale = false;
    qs.idleChanged.notify_all();
    if (deadline)
      q.wake.wait_until(lock, *deadline);
    else
      q.wake.wait(lock);
  }
}

void dropEvents(const std::function<bool(const Event&)>& match) {
  int self = thisThread();
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  auto& events = qs.of(self).events;
  for (auto it = events.begin(); it != events.end();)
    it = match(*it) ? events.erase(it) : std::next(it);
}

std::size_t queuedEvents(int thread) {
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  auto it = qs.byThread.find(thread);
  return it == qs.byThread.end() ? 0 : it->second->events.size();
}

bool threadIdle(int thread) {
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  auto it = qs.byThread.find(thread);
  return it != qs.byThread.end() && it->second->idle();
}

bool waitIdle(const std::vector<int>& threads, std::chrono::milliseconds timeout) {
  auto& qs = queues();
  std::unique_lock<std::mutex> lock(qs.mutex);
  return qs.idleChanged.wait_for(lock, timeout, [&] {
    for (int t : threads) {
      // An ended thread counts as done, while a thread with no queue yet counts as busy.
      if (qs.ended.count(t)) continue;
      auto it = qs.byThread.find(t);
      if (it == qs.byThread.end() || !it->second->idle()) return false;
    }
    return true;
  });
}

IdleScope::IdleScope() {
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  qs.of(thisThread()).idleScopes++;
  qs.idleChanged.notify_all();
}

IdleScope::~IdleScope() {
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  Queue& q = qs.of(thisThread());
  // A scope already ended by endIdleScope was moved to endedScopes, so it is taken from there
  // instead of lowering idleScopes twice.
  if (q.endedScopes > 0)
    q.endedScopes--;
  else
    q.idleScopes--;
}

namespace detail {

void threadEnded(int thread) {
  auto& qs = queues();
  {
    std::lock_guard<std::mutex> lock(qs.mutex);
    qs.ended.insert(thread);
    qs.byThread.erase(thread);
  }
  qs.idleChanged.notify_all();
}

void endIdleScope(int thread) {
  auto& qs = queues();
  std::lock_guard<std::mutex> lock(qs.mutex);
  auto it = qs.byThread.find(thread);
  if (it == qs.byThread.end() || it->second->idleScopes == 0) return;
  // Moving the count makes the thread busy at once, before its scope's destructor runs.
  it->second->idleScopes--;
  it->second->endedScopes++;
}

}  // namespace detail
}  // namespace rt
