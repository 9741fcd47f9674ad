/*
 * Tests rt::Lock: it keeps other threads out, lets its holder wait again with one release needed
 * per wait, and a release from a thread that does not hold it returns false and leaves the lock
 * held.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "runtime/core/lock.h"

namespace {

TEST(Lock, ExcludesOtherThreads) {
  rt::Lock lock;
  long counter = 0;  // deliberately not atomic: only the lock protects it
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        rt::LockGuard guard(lock);
        counter = counter + 1;
      }
    });
  for (auto& thread : threads) thread.join();
  // Four threads of 20000 increments reach 80000 only if no update was lost.
  EXPECT_EQ(counter, 80000);
}

TEST(Lock, HolderMayWaitAgainAndEachWaitNeedsItsRelease) {
  rt::Lock lock;
  lock.wait();
  lock.wait();  // would hang if the lock were not re-entrant
  EXPECT_TRUE(lock.heldByMe());

  auto otherThreadGetsIt = [&] {
    bool got = false;
    std::thread([&] {
      // tryWait returns at once, so this shows whether the lock is free without blocking the test.
      got = lock.tryWait();
      if (got) lock.release();
    }).join();
    return got;
  };
  EXPECT_FALSE(otherThreadGetsIt());
  EXPECT_TRUE(lock.release());
  EXPECT_FALSE(otherThreadGetsIt());  // one wait still held
  EXPECT_TRUE(lock.release());
  EXPECT_FALSE(lock.heldByMe());
  EXPECT_TRUE(otherThreadGetsIt());
}

TEST(Lock, ReleaseByAThreadThatDoesNotHoldItChangesNothing) {
  rt::Lock lock;
  EXPECT_FALSE(lock.release());  // nobody holds it
  lock.wait();
  bool released = true;
  std::thread([&] { released = lock.release(); }).join();
  EXPECT_FALSE(released);
  EXPECT_TRUE(lock.heldByMe());
  EXPECT_TRUE(lock.release());
}

}  // namespace
