#pragma once
// A mutual-exclusion lock with wait and release, as the critical sections of
// the platform: the thread that holds it may wait again (each wait needs its
// release), and a release by a thread that does not hold it does nothing.
#include <memory>

namespace rt {

class Lock {
 public:
  Lock();
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  // Blocks until this thread holds the lock.
  void wait();
  // Takes the lock only when that needs no waiting; true when taken.
  bool tryWait();
  // Gives back one wait; false (and nothing changes) when this thread does
  // not hold the lock.
  bool release();
  // True when the calling thread holds the lock.
  bool heldByMe() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Holds a Lock for the life of a scope.
class LockGuard {
 public:
  explicit LockGuard(Lock& lock) : lock_(lock) { lock_.wait(); }
  ~LockGuard() { lock_.release(); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

 private:
  Lock& lock_;
};

}  // namespace rt
