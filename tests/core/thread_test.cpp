// Procedure threads and their event queues.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/core/event.h"
#include "runtime/core/thread.h"

namespace {

using namespace std::chrono_literals;

TEST(Threads, StartedProcedureGetsItsNumberAndParameters) {
  EXPECT_EQ(rt::thisThread(), 1);  // the test runs on the process's first thread
  std::mutex m;
  rt::ThreadParameters got;
  int seenNumber = 0;
  int n = rt::start(
      [&](const rt::ThreadParameters& p) {
        std::lock_guard<std::mutex> lock(m);
        got = p;
        seenNumber = rt::thisThread();
      },
      "COMP1", "", "3");
  ASSERT_TRUE(rt::waitThread(n));
  EXPECT_GT(n, 1);
  EXPECT_EQ(seenNumber, n);
  EXPECT_EQ(got.p1, "COMP1");
  EXPECT_EQ(got.p2, "");
  EXPECT_EQ(got.p3, "3");
  EXPECT_FALSE(rt::threadRunning(n));
  int second = rt::start([](const rt::ThreadParameters&) {});
  EXPECT_NE(second, n);
  EXPECT_TRUE(rt::waitThread(second));
}

TEST(Threads, ThreadLocalStateIsPerThread) {
  static thread_local int counter = 0;
  counter = 5;
  std::atomic<int> other{-1};
  int n = rt::start([&](const rt::ThreadParameters&) { other = ++counter; });
  EXPECT_TRUE(rt::waitThread(n));
  EXPECT_EQ(other.load(), 1);
  EXPECT_EQ(counter, 5);
}

TEST(Threads, ProcedureThatThrowsEndsItsThreadOnly) {
  int n = rt::start([](const rt::ThreadParameters&) { throw std::runtime_error("boom"); });
  EXPECT_TRUE(rt::waitThread(n));
  EXPECT_FALSE(rt::threadRunning(n));
}

// A wait ends when the thread has gone, its own data freed too: a process that
// ends after waiting for its threads never frees its libraries under one.
TEST(Threads, AWaitEndsOnlyWhenTheThreadsOwnDataIsFreed) {
  static std::atomic<bool> freed{false};
  struct Slow {
    ~Slow() {
      std::this_thread::sleep_for(20ms);  // a library freeing its state of the thread
      freed = true;
    }
  };
  for (int i = 0; i < 3; ++i) {
    freed = false;
    int n = rt::start([](const rt::ThreadParameters&) { static thread_local Slow slow; (void)slow; });
    ASSERT_TRUE(rt::waitThread(n));
    EXPECT_TRUE(freed.load());
  }
}

// A thread that echoes every event back to the poster, until it gets 99.
int startEcho(std::vector<rt::Event>* log, std::mutex* m) {
  return rt::start([log, m](const rt::ThreadParameters&) {
    for (;;) {
      auto e = rt::waitEvent();
      {
        std::lock_guard<std::mutex> lock(*m);
        log->push_back(*e);
      }
      if (e->code == 99) return;
    }
  });
}

TEST(Events, PostedEventsArriveInOrderWithSender) {
  std::vector<rt::Event> log;
  std::mutex m;
  int n = startEcho(&log, &m);
  for (int code : {rt::EVENT_USER + 1, rt::EVENT_USER + 2, 99}) {
    rt::Event e;
    e.code = code;
    e.text = "t" + std::to_string(code);
    ASSERT_TRUE(rt::post(n, e));
  }
  ASSERT_TRUE(rt::waitThread(n));
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].code, rt::EVENT_USER + 1);
  EXPECT_EQ(log[1].text, "t1026");
  EXPECT_EQ(log[2].sender, rt::thisThread());
  // The thread has ended: posting fails instead of queueing forever.
  EXPECT_FALSE(rt::post(n, rt::Event{}));
}

TEST(Events, WaitTakesMatchingEventsAndLeavesOthersQueued) {
  rt::dropEvents([](const rt::Event&) { return true; });
  int self = rt::thisThread();
  for (int w : {7, 8, 7}) {
    rt::Event e;
    e.code = rt::EVENT_USER;
    e.window = w;
    e.param = w * 10 + static_cast<int>(rt::queuedEvents(self));
    rt::post(self, e);
  }
  auto first = rt::waitEvent([](const rt::Event& e) { return e.window == 8; });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->param, 81);
  EXPECT_EQ(rt::queuedEvents(self), 2u);
  // Nothing matches and the deadline has passed: no event, no wait.
  EXPECT_FALSE(rt::waitEvent([](const rt::Event& e) { return e.window == 8; }, rt::Clock::now()));
  auto next = rt::waitEvent({}, rt::Clock::now());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->param, 70);
  rt::dropEvents([](const rt::Event&) { return true; });
  EXPECT_EQ(rt::queuedEvents(self), 0u);
}

TEST(Events, IdleMeansBlockedWithNothingToTake) {
  std::atomic<int> handled{0};
  std::promise<void> gate;  // holds the thread inside its handling
  auto gateOpen = gate.get_future().share();
  int n = rt::start([&, gateOpen](const rt::ThreadParameters&) {
    for (;;) {
      auto e = rt::waitEvent([](const rt::Event& e) { return e.window != 5; });
      if (e->code == 99) return;
      gateOpen.wait();
      ++handled;
    }
  });
  ASSERT_TRUE(rt::waitIdle({n}));
  EXPECT_TRUE(rt::threadIdle(n));
  // An event the thread does not take leaves it idle.
  rt::Event held;
  held.window = 5;
  rt::post(n, held);
  ASSERT_TRUE(rt::waitIdle({n}));
  EXPECT_EQ(rt::queuedEvents(n), 1u);
  // An event it takes makes it busy at once, idle again once handled.
  rt::Event e;
  e.code = rt::EVENT_USER;
  rt::post(n, e);
  EXPECT_FALSE(rt::threadIdle(n));
  EXPECT_FALSE(rt::waitIdle({n}, 0ms));
  gate.set_value();
  ASSERT_TRUE(rt::waitIdle({n}));
  EXPECT_EQ(handled.load(), 1);
  rt::Event stop;
  stop.code = 99;
  rt::post(n, stop);
  ASSERT_TRUE(rt::waitThread(n));
  EXPECT_TRUE(rt::waitIdle({n}, 0ms));  // an ended thread counts as idle
}

TEST(Events, NotifyCarriesCodeAndSender) {
  int self = rt::thisThread();
  int n = rt::start([self](const rt::ThreadParameters&) { rt::notify(self, 515, 42); });
  auto e = rt::waitEvent([](const rt::Event& e) { return e.code == rt::EVENT_NOTIFY; },
                         rt::Clock::now() + 10s);
  EXPECT_TRUE(rt::waitThread(n));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->control, 515);
  EXPECT_EQ(e->param, 42);
  EXPECT_EQ(e->sender, n);
}

}  // namespace
