/*
 * Checks two kinds of globals. The request globals and MM message texts are per thread, start
 * cleared on each new thread and never leak between threads. GLO flags are shared between threads,
 * and their exchanges and writes are seen as wholes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/mm.h"
#include "dictionary/globals/thread_globals.h"

namespace {

struct Seen {
  // The defaults differ from the cleared values 0 and "", so a field that was never read cannot
  // pass as cleared.
  int32_t request = -1, response = -1, vcr = -1;
  std::string subject = "unset", message = "unset";
};

Seen readOnThisThread() {
  return {tq::GLOBALREQUEST, tq::GLOBALRESPONSE, tq::VCRREQUEST, MM::SUBJECT.str(),
          MM::MESSAGETEXT.str()};
}

TEST(ThreadGlobals, ANewThreadStartsWithItsOwnClearedCopies) {
  tq::GLOBALREQUEST = 2;
  tq::GLOBALRESPONSE = 1;
  tq::VCRREQUEST = 2008;
  MM::SUBJECT = "main thread";
  MM::MESSAGETEXT = "text";

  Seen fresh;
  Seen afterWrite;
  std::thread other([&] {
    fresh = readOnThisThread();
    tq::GLOBALREQUEST = 3;
    MM::SUBJECT = "other thread";
    afterWrite = readOnThisThread();
  });
  // The join comes before the checks, so the other thread's results are complete when they are
  // read.
  other.join();

  EXPECT_EQ(fresh.request, 0);
  EXPECT_EQ(fresh.response, 0);
  EXPECT_EQ(fresh.vcr, 0);
  EXPECT_EQ(fresh.subject, "");
  EXPECT_EQ(fresh.message, "");
  EXPECT_EQ(afterWrite.request, 3);
  EXPECT_EQ(afterWrite.subject, "other thread");

  EXPECT_EQ(tq::GLOBALREQUEST, 2) << "another thread's write must not reach this one";
  EXPECT_EQ(tq::VCRREQUEST, 2008);
  EXPECT_EQ(MM::SUBJECT, "main thread");
}

// Flags that threads raise and others poll.
TEST(SharedFlags, OnlyOneOfManyThreadsClaimsTheSynchronisationRun) {
  GLO::SYNCRUNNING = 0;
  std::atomic<int> winners{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      // exchange returns the earlier value, so only the one thread that sees 0 counts itself.
      if (GLO::SYNCRUNNING.exchange(1) == 0) ++winners;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(winners.load(), 1);
  GLO::SYNCRUNNING = 0;
}

TEST(SharedFlags, TheFilingActionCountIsReadAfterItsFlagInFull) {
  GLO::CHECKFILINGACTIONCOMPLETE = 0;
  std::thread counter([] {
    GLO::CHECKFILINGACTIONCOUNT = 300;  // a count beyond one byte
    GLO::CHECKFILINGACTIONCOMPLETE = 1;
  });
  while (GLO::CHECKFILINGACTIONCOMPLETE == 0) std::this_thread::yield();
  EXPECT_EQ(GLO::CHECKFILINGACTIONCOUNT, 300);
  counter.join();
  // Both flags go back to zero so later tests start from a clear state.
  GLO::CHECKFILINGACTIONCOMPLETE = 0;
  GLO::CHECKFILINGACTIONCOUNT = 0;
}

}  // namespace
