// Bulk deletion of filing-action reminders: by cut-off date, owner and mode,
// with annual-return reminders always kept.
#include <gtest/gtest.h>

#include <set>

#include "dictionary/tables/events/filingaction.h"
#include "functions/filing_actions/BULKDELETEFIA_PROCESS.h"
#include "functions/filing_actions/BULKDELETEFILINGACTION.h"
#include "progress_run.h"
#include "rules_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace {

// Each test adds reminders through reminder(), runs a deletion and compares remaining() with the
// ids it expects to survive.
class BulkDelete : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&FILINGACTION});
  }
  // Clears the buffer first so that fields not passed here do not carry over from the previous
  // row. A convert of 1 marks a reminder as made by conversion and an event date of 0 means none.
  // A failing ASSERT_EQ returns only from this helper, so the test goes on running.
  void reminder(int32_t id, const char* regno, const char* formNo, int32_t eventDate, uint8_t convert,
                const char* personRef = "") {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = id;
    FIA.COMPANYREGNO = regno;
    FIA.FORMNO = formNo;
    FIA.EVENTDATE = eventDate;
    FIA.CREATEDBYCONVERT = convert;
    FIA.PERSONUNIQUEREF = personRef;
    ASSERT_EQ(FILINGACTION.add(), 0);
  }
  // Walks the whole table in id order; the std::set makes the comparison ignore order in any case.
  std::set<int32_t> remaining() {
    std::set<int32_t> ids;
    FILINGACTION.set(FIA.BYFILINGACTIONID);
    while (FILINGACTION.next() == 0) ids.insert(FIA.FILINGACTIONID);
    return ids;
  }
  // Dates are day numbers, so cutOff + 1 is the next day and cutOff - 10 is ten days before.
  const int32_t cutOff = rt::makeDate(31, 3, 2010);
};

TEST_F(BulkDelete, DefaultModeTakesOnlyConvertedRemindersUpToTheCutOff) {
  reminder(1, "111", "AP01", cutOff, 1);        // on the cut-off: goes
  reminder(2, "111", "AP01", cutOff + 1, 1);    // the day after: stays
  reminder(3, "111", "AP01", cutOff - 10, 0);   // made by hand: stays
  reminder(4, "222", "TM01", 0, 1);             // no event date: goes
  reminder(5, "222", "AR01", cutOff - 10, 1);   // annual return: stays
  // These three forms also count as annual returns: they are converted and undated, yet they are
  // expected to stay.
  reminder(6, "222", "LLP363", 0, 1);
  reminder(7, "222", "363a", 0, 1);
  reminder(8, "222", "LL AR01", 0, 1);
  // More than one batch of 25, deleted and kept alternately.
  for (int32_t id = 100; id < 140; ++id) reminder(id, "333", "CH01", cutOff - id, id % 2);

  rt::ui::TestDriver driver;
  // The process runs on its own thread, so this thread can drive its progress window and closing
  // message through the driver.
  int thread = rt::start([&](const rt::ThreadParameters&) { tq::BULKDELETEFIA_PROCESS(cutOff, 1, "", ""); });
  // 48 candidate rows span more than one batch of 25, so the count finishProgress returns must be
  // at least 2.
  EXPECT_GE(finishProgress(driver), 2);
  // 22 is ids 1 and 4 plus the 20 odd ids from 101 to 139, which are converted and dated before
  // the cut-off.
  driver.answer("22 entries were deleted.", rt::BUTTON_OK);
  EXPECT_TRUE(threadEnds(thread));

  std::set<int32_t> expected = {2, 3, 5, 6, 7, 8};
  // The even ids 100 to 138 have convert 0, so they survive in this mode.
  for (int32_t id = 100; id < 140; id += 2) expected.insert(id);
  EXPECT_EQ(remaining(), expected);
}

// In mode 0 hand-made reminders go too. Only rows 1 and 4 belong to company 111, are dated on or
// before the cut-off or undated, and are not annual returns, which gives "2 entries". Row 6
// carries 111 only as a person's reference, so it stays.
TEST_F(BulkDelete, WindowDeletesOneCompanysRemindersInAllModeAfterTheWarning) {
  reminder(1, "111", "AP01", cutOff - 1, 0);
  reminder(2, "222", "AP01", cutOff - 1, 0);    // another company
  reminder(3, "111", "LL AR01", cutOff - 1, 0);
  reminder(4, "111", "TM01", 0, 0);
  reminder(5, "111", "AP01", cutOff + 1, 1);
  reminder(6, "", "AP01", cutOff - 1, 0, "111");  // a person's reference equal to the number

  rt::ui::TestDriver driver;
  int thread = rt::start([&](const rt::ThreadParameters&) { tq::BULKDELETEFILINGACTION("COM", "111"); });
  driver.settle();
  int w = driver.window("Bulk Delete Filing Action Reminders");
  // The date field opens on today's date in the @d06 picture and is replaced by the cut-off before
  // OK is pressed.
  EXPECT_EQ(driver.read(w, tq::BULKDELETEFIA_TODATE), rt::format(int64_t(rt::today()), "@d06"));
  driver.type(w, tq::BULKDELETEFIA_TODATE, rt::format(int64_t(cutOff), "@d06"));
  driver.chooseValue(w, tq::BULKDELETEFIA_MODE, "0");

  const std::string warning =
      "WARNING: You are about to delete Filing Action Reminders.|This process cannot be reversed.||"
      "Are you sure you wish to continue?";
  driver.press(w, tq::BULKDELETEFIA_OK);
  // Answering No must leave the window open and delete nothing, so all six rows are still present.
  driver.answer(warning, rt::BUTTON_NO);
  driver.settle();
  EXPECT_TRUE(driver.hasWindow("Bulk Delete Filing Action Reminders"));
  EXPECT_EQ(remaining().size(), 6u);

  driver.press(w, tq::BULKDELETEFIA_OK);
  driver.answer(warning, rt::BUTTON_YES);
  finishProgress(driver);
  driver.answer("2 entries were deleted.", rt::BUTTON_OK);
  driver.settle();
  // After Yes the run ends and the window closes before the thread ends.
  EXPECT_FALSE(driver.hasWindow("Bulk Delete Filing Action Reminders"));
  EXPECT_TRUE(threadEnds(thread));
  EXPECT_EQ(remaining(), (std::set<int32_t>{2, 3, 5, 6}));
}

}  // namespace
