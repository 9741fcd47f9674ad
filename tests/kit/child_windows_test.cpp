// Child windows on threads of their own open one at a time, and the queue
// progress window works through its batch on timer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "kit/mdi_sync.h"
#include "kit/queue_progress.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

using rt::ui::TestDriver;

// The log is written by child threads and read by the test, so every access holds the mutex.
// `taken` returns the log and empties it.
std::mutex logMutex;
std::vector<std::string> events;
void note(std::string s) {
  std::lock_guard<std::mutex> l(logMutex);
  events.push_back(std::move(s));
}
std::vector<std::string> taken() {
  std::lock_guard<std::mutex> l(logMutex);
  return std::exchange(events, {});
}

// The synchronisation object is built before the window, so a second thread waits here until the
// first releases it. Events that TAKEEVENT claims, such as the first close, are not seen by the
// loop. The loop ends when `accept` returns EVENT_NONE.
void ChildWindow(const rt::ThreadParameters& p) {
  tq::MDISynchronization sync;  // blocks while another child is opening
  note("locked " + p.p1);
  rt::ui::Window w("Child " + p.p1);
  w.at({0, 0, 100, 60});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (sync.TAKEEVENT(e)) continue;
    if (e.code == rt::EVENT_OPENWINDOW) note("opened " + p.p1);
    if (e.code == rt::EVENT_CLOSEWINDOW) note("closing " + p.p1);
  }
}

TEST(ChildWindows, TwoThreadsOpeningAtOnceAreSerialised) {
  TestDriver drv;
  // This clears entries left by earlier tests.
  taken();
  int a = rt::start(ChildWindow, "A");
  int b = rt::start(ChildWindow, "B");
  drv.settle();
  auto seen = taken();
  // Two "locked" and two "opened" entries. Removing the 7 characters of "locked " from the first
  // entry names the thread that won.
  ASSERT_EQ(seen.size(), 4u);
  // Whichever took the lock first had its window open before the other could
  // take it; each window's open event comes after its own lock.
  std::string first = seen[0].substr(7), second = first == "A" ? "B" : "A";
  auto at = [&](const std::string& s) { return std::find(seen.begin(), seen.end(), s) - seen.begin(); };
  EXPECT_EQ(seen[0], "locked " + first);
  EXPECT_TRUE(drv.wasOpenedBefore("Child " + first, "Child " + second));
  EXPECT_LT(at("locked " + second), at("opened " + second));
  EXPECT_LT(at("locked " + first), at("opened " + first));

  // A close is held back once, then delivered; after it the object stands aside.
  drv.closeWindow(drv.window("Child A"));
  EXPECT_EQ(taken(), (std::vector<std::string>{"closing A"}));
  EXPECT_FALSE(drv.hasWindow("Child A"));
  drv.closeWindow(drv.window("Child B"));
  EXPECT_TRUE(threadEnds(a));
  EXPECT_TRUE(threadEnds(b));
  EXPECT_EQ(taken(), (std::vector<std::string>{"closing B"}));

  // Both released the lock: a third child opens at once.
  int c = rt::start(ChildWindow, "C");
  drv.settle();
  EXPECT_EQ(taken(), (std::vector<std::string>{"locked C", "opened C"}));
  drv.closeWindow(drv.window("Child C"));
  EXPECT_TRUE(threadEnds(c));
}

TEST(ChildWindows, WaitAndReleaseAreGuarded) {
  {
    // The constructor takes the lock. A second WAIT and a second RELEASE change nothing.
    tq::MDISynchronization s;
    EXPECT_TRUE(s.LOCKED);
    s.WAIT();  // a second wait by the same object is harmless
    s.RELEASE();
    s.RELEASE();
    EXPECT_FALSE(s.LOCKED);
  }  // destroyed without the lock: nothing to give back
  // If the lock were still held, this thread would block in the constructor and waitThread would
  // not return true.
  int other = rt::start([](const rt::ThreadParameters&) { tq::MDISynchronization s; });
  EXPECT_TRUE(rt::waitThread(other));
}

// ---- the queue progress window ----

struct Job {
  int number = 0;
};

// Control ids of the processing window.
enum : int { PTEXT = 1, PBAR = 2, CANCEL = 3, PAUSE = 4 };

// This is shared between the processing thread and the test; the mutex guards it.
struct Outcome {
  std::mutex m;
  std::vector<std::string> ends;
  int taken = 0;
} outcome;

class JobRunner final : public tq::QueueProcessManagerClass<Job> {
 public:
  void TAKERECORD() override {
    std::lock_guard<std::mutex> l(outcome.m);
    ++outcome.taken;
  }
  // Each end is logged and then handed to the base class, so its own ending, such as closing the
  // window, still happens.
  void TAKECOMPLETED() override { end("completed"), QueueProcessManagerClass::TAKECOMPLETED(); }
  void TAKECANCELLED() override { end("cancelled"), QueueProcessManagerClass::TAKECANCELLED(); }
  void TAKENORECORDS() override { end("no records"), QueueProcessManagerClass::TAKENORECORDS(); }
  static void end(const char* how) {
    std::lock_guard<std::mutex> l(outcome.m);
    outcome.ends.push_back(how);
  }
};

void Processing(const rt::ThreadParameters& p) {
  rt::Queue<Job> jobs;
  // p1 is the number of jobs. Each job is set in the queue buffer and then added, e.g. "8" gives
  // jobs numbered 1 to 8.
  for (int i = 1; i <= std::stoi(p.p1); ++i) {
    jobs.number = i;
    jobs.add();
  }
  rt::ui::Window w("Processing");
  w.at({0, 0, 150, 60});
  w.add(rt::ui::Kind::String, PTEXT, "", {4, 4, 100, 10});
  w.add(rt::ui::Kind::Progress, PBAR, "", {4, 16, 140, 10});
  w.add(rt::ui::Kind::Button, CANCEL, "Cancel", {4, 30, 40, 14});
  w.add(rt::ui::Kind::Button, PAUSE, "Pause", {50, 30, 40, 14});
  JobRunner run;
  w.open();
  // The runner is given the queue and the controls ("Done" after the percentage), then started and
  // opened. "keep" turns off closing at the end.
  run.INIT(jobs);
  run.SETCONTROLS("Done", PBAR, CANCEL, PTEXT, PAUSE);
  run.RUN();
  if (p.p2 == "keep") run.SETCLOSEWINDOW(false);
  run.OPEN();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    run.TAKEEVENT(e);
    // After two of the four jobs are done one more is added, once only since the queue then holds
    // five. It copies the last buffer, number 4.
    if (p.p2 == "grow" && run.RECORDSPROCESSED == 2 && jobs.records() == 4) jobs.add();
  }
}

class ProgressWindow : public ::testing::Test {
 protected:
  // Resets the shared outcome, starts the thread, and waits until its window is up before fetching
  // it.
  void start(const char* records, const char* mode = "") {
    outcome.ends.clear();
    outcome.taken = 0;
    thread = rt::start(Processing, records, mode);
    drv.settle();
    win = drv.window("Processing");
  }
  // The window is closed if the run left it open, so the thread can leave its loop and end.
  void TearDown() override {
    if (drv.hasWindow("Processing")) drv.closeWindow(win);
    EXPECT_TRUE(threadEnds(thread));
  }
  std::vector<std::string> ends() {
    std::lock_guard<std::mutex> l(outcome.m);
    return outcome.ends;
  }
  TestDriver drv;
  int thread = 0, win = 0;
};

TEST_F(ProgressWindow, CountsEightRecordsAndEndsOnTheNinthTick) {
  start("8");
  EXPECT_EQ(drv.read(win, PTEXT), "0% Done");
  drv.tick(win);
  // One of eight records is 12.5%, shown as 12.
  EXPECT_EQ(drv.read(win, PTEXT), "12% Done");  // 12.5 truncated
  for (int i = 2; i <= 8; ++i) drv.tick(win);
  EXPECT_EQ(drv.read(win, PTEXT), "100% Done");
  EXPECT_TRUE(ends().empty());
  // The ninth tick finds no record left and ends the run.
  drv.tick(win);
  EXPECT_EQ(ends(), (std::vector<std::string>{"completed"}));
  EXPECT_FALSE(drv.hasWindow("Processing"));
  EXPECT_EQ(outcome.taken, 8);
}

TEST_F(ProgressWindow, CancelEndsTheRunOnceAndPauseHoldsIt) {
  start("8");
  drv.tick(win);
  drv.press(win, PAUSE);
  drv.tick(win);
  drv.tick(win);
  // Ticks while paused take nothing, so the figure and the count stay at one record.
  EXPECT_EQ(drv.read(win, PTEXT), "12% Done");  // held: no records taken
  drv.press(win, PAUSE);                        // pressing pause while held does nothing
  drv.tick(win);
  EXPECT_EQ(drv.read(win, PTEXT), "12% Done");
  drv.press(win, CANCEL);
  // Cancel ends the run once, after only the first record was taken.
  EXPECT_EQ(ends(), (std::vector<std::string>{"cancelled"}));
  EXPECT_EQ(outcome.taken, 1);
}

TEST_F(ProgressWindow, AnEmptyBatchEndsWithNoRecords) {
  start("0");
  // With nothing queued, the first tick ends the run as "no records".
  drv.tick(win);
  EXPECT_EQ(ends(), (std::vector<std::string>{"no records"}));
}

TEST_F(ProgressWindow, AQueueThatGrowsIsReadToItsEndAndCountsAsCancelled) {
  start("4", "grow");
  for (int i = 0; i < 5; ++i) drv.tick(win);
  // Five records against a batch of four shows 125%. The extra record ends the run as cancelled,
  // not completed.
  EXPECT_EQ(drv.read(win, PTEXT), "125% Done");
  drv.tick(win);
  EXPECT_EQ(ends(), (std::vector<std::string>{"cancelled"}));
}

TEST_F(ProgressWindow, WithoutCloseAtEndTheWindowStaysAtOneHundred) {
  start("2", "keep");
  // Two ticks take both records and the third ends the run, but the window stays open at 100%.
  for (int i = 0; i < 3; ++i) drv.tick(win);
  EXPECT_EQ(ends(), (std::vector<std::string>{"completed"}));
  EXPECT_TRUE(drv.hasWindow("Processing"));
  EXPECT_EQ(drv.read(win, PTEXT), "100% Done");
}

}  // namespace
