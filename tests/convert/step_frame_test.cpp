// The step frame: what a tick takes and what the progress window shows, tick
// by tick, over the persons of a small folder.
#include <memory>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/person/person.h"
#include "runtime/storage/open_protocol.h"
#include "tests/convert/conversion_fixture.h"
#include "tests/convert/counting_backend.h"

using rt::ui::TestDriver;
using namespace tq::convert;

namespace convert_test {

namespace {

class StepFrame : public ConversionFixture {
 protected:
  void addPersons(int count) {
    rt::TableUse use(PERSON);
    for (int id = 1; id <= count; ++id) {
      PERSON.clear();
      PER.PERSONID = id;
      PER.SURNAME = "Person " + std::to_string(id);
      ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
    }
  }

  // Starts the step over PERSON on a thread of its own, counting the records
  // its action is handed; the window is open and the first record read.
  void start(Basis basis, int32_t gate = 0) {
    screen_ = std::make_shared<CountingBackend>(rt::ui::backend());
    rt::ui::setBackend(screen_);
    setOldDataVersion(1000);
    handled_ = 0;
    thread_ = rt::start([this, basis, gate](const rt::ThreadParameters&) {
      StepSpec spec{"Counting", gate, &PERSON, PER.BYPERSONID, basis};
      completed_ = runStep(spec, [this] {
        ++handled_;
        return Outcome::Keep;
      });
      response_ = tq::GLOBALRESPONSE;
      closeRunTables();
    });
    d_.settle();
  }
  bool open() const { return d_.hasWindow("Processing Records"); }
  // One tick; the changes it sent to the screen.
  long long tick() {
    long long before = screen_->changes();
    d_.tick(d_.window("Processing Records"));
    return screen_->changes() - before;
  }
  void finish() { ASSERT_TRUE(rt::waitThread(thread_)); }
  std::string text(int control) const { return screen_->lastText(control); }

  TestDriver d_;
  std::shared_ptr<CountingBackend> screen_;
  int thread_ = 0;
  int handled_ = 0;
  bool completed_ = false;
  int response_ = 0;
};

// By records a tick takes 25, and the window is told where the step stands
// once a tick, not once a record.
TEST_F(StepFrame, ByRecordsATickTakesTwentyFiveAndShowsItsCountOnce) {
  addPersons(60);
  start(Basis::Records);
  ASSERT_TRUE(open());
  struct Tick {
    int handled;
    const char* count;
    const char* percent;
  };
  for (Tick t : {Tick{25, "25 / 60", " 41% Completed"}, Tick{50, "50 / 60", " 83% Completed"}}) {
    EXPECT_LE(tick(), 5) << t.count;
    EXPECT_EQ(handled_, t.handled);
    EXPECT_EQ(text(STEP_COUNTTEXT), t.count);
    EXPECT_EQ(text(STEP_RECORDPERCENTTEXT), t.percent);
    EXPECT_EQ(screen_->lastProgress(STEP_THERMOMETER), t.handled + 1 >= 60 ? 100 : (t.handled + 1) * 100 / 60);
  }
  tick();
  finish();
  EXPECT_EQ(handled_, 60);
  EXPECT_EQ(text(STEP_COUNTTEXT), "60 / 60");
  EXPECT_EQ(text(STEP_RECORDPERCENTTEXT), "100% Completed");
  EXPECT_EQ(text(STEP_PCTTEXT), "Process Completed");
  EXPECT_TRUE(completed_);
  EXPECT_EQ(response_, 1);
}

// By bytes a tick reads at least 1000 bytes' worth of records (one record of
// a table whose records are larger), and may go on past that.
TEST_F(StepFrame, ByBytesATickTakesAtLeastAThousandBytes) {
  addPersons(60);
  start(Basis::Bytes);
  const int atLeast = static_cast<int>((1000 + PERSON.decl().recordSize - 1) / PERSON.decl().recordSize);
  long long changes = tick();
  EXPECT_GE(handled_, atLeast);
  EXPECT_LE(changes, 6);  // with "Process Completed" when the tick reached the end
  EXPECT_EQ(text(STEP_COUNTTEXT), std::to_string(handled_) + " / 60");
  while (open()) tick();
  finish();
  EXPECT_EQ(handled_, 60);
  EXPECT_EQ(screen_->lastProgress(STEP_THERMOMETER), 100);
}

TEST_F(StepFrame, OneRecordShowsOneOfOneThenProcessCompleted) {
  addPersons(1);
  start(Basis::Records);
  tick();
  finish();
  EXPECT_EQ(handled_, 1);
  EXPECT_EQ(text(STEP_COUNTTEXT), "1 / 1");
  EXPECT_EQ(text(STEP_RECORDPERCENTTEXT), "100% Completed");
  EXPECT_EQ(screen_->lastProgress(STEP_RECORDPERCENT), 100);
  EXPECT_EQ(text(STEP_PCTTEXT), "Process Completed");
  EXPECT_EQ(response_, 1);
}

// An empty table: the window ("Progress...", retitled when open) opens and
// closes at once, the action never runs; a gate at or below the old version:
// no window at all. Both answer 2.
TEST_F(StepFrame, AnEmptyTableOrAClosedGateRunsNoAction) {
  start(Basis::Records);
  finish();
  EXPECT_EQ(d_.openedCount("Progress..."), 1u);
  EXPECT_EQ(handled_, 0);
  EXPECT_FALSE(completed_);
  EXPECT_EQ(response_, 2);

  addPersons(3);
  start(Basis::Records, 1000);
  finish();
  EXPECT_EQ(d_.openedCount("Progress..."), 1u);
  EXPECT_EQ(handled_, 0);
  EXPECT_EQ(response_, 2);
}

}  // namespace
}  // namespace convert_test
