/*
 * Implements a recursive lock tied to a thread. A mutex guards the owner's id and a depth count,
 * and a condition variable wakes waiters when the depth drops to zero. wait and tryWait add one to
 * the depth for the owner, and release takes one away. Only the release that brings the depth to
 * zero clears the owner and wakes a waiter.
 */
#include "runtime/core/lock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace rt {

struct Lock::State {
  std::mutex mutex;
  std::condition_variable freed;
  std::thread::id owner;
  unsigned depth = 0;
};

Lock::Lock() : state_(std::make_unique<State>()) {}
Lock::~Lock() = default;

void Lock::wait() {
  std::unique_lock<std::mutex> guard(state_->mutex);
  auto me = std::this_thread::get_id();
  if (state_->depth > 0 && state_->owner == me) {
    ++state_->depth;
    return;
  }
  // The predicate is checked again on each wake-up, so a spurious wake or a lost race keeps
  // waiting.
  state_->freed.wait(guard, [this] { return state_->depth == 0; });
  state_->owner = me;
  state_->depth = 1;
}

bool Lock::tryWait() {
  std::lock_guard<std::mutex> guard(state_->mutex);
  auto me = std::this_thread::get_id();
  if (state_->depth > 0 && state_->owner != me) return false;
  state_->owner = me;
  ++state_->depth;
  return true;
}

bool Lock::release() {
  {
    std::lock_guard<std::mutex> guard(state_->mutex);
    if (state_->depth == 0 || state_->owner != std::this_thread::get_id()) return false;
    if (--state_->depth > 0) return true;
    state_->owner = std::thread::id();
  }
  // The notify comes after the guard is dropped, so the woken thread can take the mutex at once.
  state_->freed.notify_one();
  return true;
}

bool Lock::heldByMe() const {
  std::lock_guard<std::mutex> guard(state_->mutex);
  return state_->depth > 0 && state_->owner == std::this_thread::get_id();
}

}  // namespace rt
