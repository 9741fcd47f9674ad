#pragma once
// Waiting in a test for a procedure thread to end. A thread that is still
// running when the wait is over (a window left open, a wait that never
// returns) fails the test instead of running on into the next one.
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/core/thread.h"

inline ::testing::AssertionResult threadEnds(int thread,
                                             std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) {
  if (rt::waitThread(thread, timeout)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "thread " << thread << " is still running after " << timeout.count()
                                       << " ms";
}

// Waits for every procedure thread still running to end, so that none runs on
// into the teardown of the test's fixture (its hooks, its folders, the record
// of what it was handed); one that does not end fails the test. For the
// first line of a fixture's TearDown.
inline void expectEveryThreadEnds(std::chrono::milliseconds timeout = std::chrono::milliseconds(60000)) {
  for (int thread : rt::runningThreads()) EXPECT_TRUE(threadEnds(thread, timeout));
}
