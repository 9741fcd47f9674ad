// The date criteria: loading the practice's record into the thresholds and
// captions, and the form that edits it (first use, cancel, save, the history
// key and a change made meanwhile by another station).
#include <gtest/gtest.h>

#include <atomic>

#include "colist_fixture.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minwiz.h"
#include "main/company_list/date_criteria_form.h"
#include "main/company_list/date_criteria_load.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

namespace dc = tq::date_criteria;

// Atomic because the probe's thread writes it and the test thread reads it; SetUp sets it back to
// 0, so a leftover value from another test is never seen.
std::atomic<int> formResponse{0};

class DateCriteriaTest : public ColistTest {
 protected:
  // MINWIZ is opened once and closed, then held for the whole test; the probe procedure runs the
  // form and copies GLOBALRESPONSE on the same thread right after DateCriteria returns.
  void SetUp() override {
    ColistTest::SetUp();
    rt::openTable(MINWIZ, true);
    MINWIZ.close();
    hold({&MINWIZ});
    formResponse = 0;
    tq::registerProcedure("DateCriteriaProbe", [](const rt::ThreadParameters&) {
      tq::DateCriteria();
      formResponse = tq::GLOBALRESPONSE;
    });
  }
  // Each running thread gets up to two seconds to end before the base TearDown deletes the folder.
  void TearDown() override {
    for (int t : rt::runningThreads()) EXPECT_TRUE(threadEnds(t, std::chrono::milliseconds(2000)));
    ColistTest::TearDown();
  }
  // settle lets the new thread show its window before it is looked up by title.
  int open(rt::ui::TestDriver& d) {
    thread_ = tq::startProcedure(tq::ProcedureName{"DateCriteriaProbe"});
    d.settle();
    return d.window("Date Criteria");
  }
  void finish() { EXPECT_TRUE(rt::waitThread(thread_)); }
  // True only when MINWIZ holds at least one record, which is then loaded into the buffer.
  static bool readRecord() {
    MINWIZ.clear();
    return MINWIZ.set() == 0 && MINWIZ.next() == 0;
  }
  int thread_ = 0;
};

// DRED3 stays 0 after clear, so its caption reads "Over 0 days ago"; a negative threshold such as
// -30 reads "Within 30 days of today".
TEST_F(DateCriteriaTest, LoadCopiesTheRecordAndBuildsTheCaptions) {
  MINWIZ.clear();
  MINWIZ.DATE1 = "Bank letter";
  MINWIZ.DRED1 = 365;
  MINWIZ.DRED2 = -30;
  MINWIZ.ACTION1 = 300;
  MINWIZ.ACTION2 = 30;
  MINWIZ.ACTION3 = 400;
  MINWIZ.ACTION4 = 28;
  ASSERT_EQ(MINWIZ.add(), 0);
  tq::LoadDateCriteria();
  EXPECT_EQ(tq::DATE1.clip(), "Bank letter");
  EXPECT_EQ(tq::DRED2, -30);
  EXPECT_EQ(tq::DRD1.clip(), "Over 365 days ago");
  EXPECT_EQ(tq::DRD2.clip(), "Within 30 days of today");
  EXPECT_EQ(tq::DRD3.clip(), "Over 0 days ago");
  EXPECT_EQ((std::vector<int>{tq::ACTION1, tq::ACTION2, tq::ACTION3, tq::ACTION4}), (std::vector<int>{300, 30, 400, 28}));
  EXPECT_EQ(tq::DRLASTAC.clip(), "Over 300 days ago");
  EXPECT_EQ(tq::DRNEXTAC.clip(), "Within 30 days of today");
  EXPECT_EQ(tq::DRLASTAR.clip(), "Over 400 days ago");
  EXPECT_EQ(tq::DRNEXTAR.clip(), "Within 28 days of today");
}

// With no record stored, the form starts each day field at 365; DRED10 = 365 shows that the
// default is saved for the last date too, and a heading cut to 14 characters goes into DCOMAB2.
TEST_F(DateCriteriaTest, FirstUseStartsAt365AndSavingAddsTheRecord) {
  rt::ui::TestDriver d;
  int w = open(d);
  EXPECT_EQ(d.read(w, dc::DAYS_ENTRY + 0), "365");
  EXPECT_EQ(d.read(w, dc::ACTION_ENTRY + 3), "0");
  d.type(w, dc::ACTION_ENTRY + 0, "300");
  d.type(w, dc::ACTION_ENTRY + 3, "-14");
  d.type(w, dc::DATE_ENTRY + 1, "Bank letter received");
  d.type(w, dc::HEADING_ENTRY + 1, "Bank letter received");  // more than 14 characters
  d.type(w, dc::DAYS_ENTRY + 1, "-30");
  d.press(w, dc::OK_BUTTON);
  finish();
  EXPECT_EQ(formResponse, 1);
  ASSERT_TRUE(readRecord());
  EXPECT_EQ(MINWIZ.ACTION1, 300);
  EXPECT_EQ(MINWIZ.ACTION4, -14);
  EXPECT_EQ(MINWIZ.DATE2.clip(), "Bank letter received");
  EXPECT_EQ(MINWIZ.DCOMAB2.clip(), "Bank letter re");
  EXPECT_EQ(MINWIZ.DRED2, -30);
  EXPECT_EQ(MINWIZ.DRED10, 365);
  tq::LoadDateCriteria();
  EXPECT_EQ(tq::DRD2.clip(), "Within 30 days of today");
}

// Response 1 follows a save and 2 a cancel; answering Cancel to the question keeps the form open,
// and No then closes it without writing.
TEST_F(DateCriteriaTest, CancelAsksOnlyAfterAChangeAndNoKeepsTheStoredValues) {
  MINWIZ.clear();
  MINWIZ.ACTION1 = 100;
  MINWIZ.DRED1 = 365;
  ASSERT_EQ(MINWIZ.add(), 0);
  tq::LoadDateCriteria();
  rt::ui::TestDriver d;

  int w = open(d);
  d.press(w, dc::CANCEL_BUTTON);  // nothing changed: no question
  finish();
  EXPECT_TRUE(d.shownMessages().empty());
  EXPECT_EQ(formResponse, 2);

  w = open(d);
  d.type(w, dc::ACTION_ENTRY + 0, "250");  // a system threshold alone is a change
  d.press(w, dc::CANCEL_BUTTON);
  ASSERT_EQ(d.pendingMessages().size(), 1u);
  EXPECT_EQ(d.pendingMessages()[0].title, "Update Cancelled");
  d.answer("Do you want to save the changes to this record?", rt::BUTTON_CANCEL);
  EXPECT_TRUE(d.hasWindow("Date Criteria"));
  d.closeWindow(w);
  d.answer("Do you want to save the changes to this record?", rt::BUTTON_NO);
  finish();
  EXPECT_EQ(formResponse, 2);
  EXPECT_EQ(tq::ACTION1, 100);  // the unsaved threshold is not kept
  ASSERT_TRUE(readRecord());
  EXPECT_EQ(MINWIZ.ACTION1, 100);
}

// put changes the stored record while the form is open, so OK shows the stored 120; the recall key
// brings back the typed 90, and the second OK saves it.
TEST_F(DateCriteriaTest, AChangeByAnotherStationIsShownAndTheHistoryKeyRecallsTheEdit) {
  MINWIZ.clear();
  MINWIZ.DRED1 = 365;
  ASSERT_EQ(MINWIZ.add(), 0);
  tq::LoadDateCriteria();
  rt::ui::TestDriver d;
  int w = open(d);
  d.type(w, dc::DAYS_ENTRY + 0, "90");
  // Another station changes the record while the form is open.
  ASSERT_TRUE(readRecord());
  MINWIZ.DRED1 = 120;
  ASSERT_EQ(MINWIZ.put(), 0);
  d.press(w, dc::OK_BUTTON);
  d.answer("This record was changed by another station. Those changes will now be displayed. Use the Ditto Button "
           "or Ctrl+' to recall your changes.",
           rt::BUTTON_OK);
  EXPECT_EQ(d.read(w, dc::DAYS_ENTRY + 0), "120");
  d.pressKey(w, dc::DAYS_ENTRY + 0, dc::KEY_RECALL);
  EXPECT_EQ(d.read(w, dc::DAYS_ENTRY + 0), "90");
  d.press(w, dc::OK_BUTTON);
  finish();
  EXPECT_EQ(formResponse, 1);
  ASSERT_TRUE(readRecord());
  EXPECT_EQ(MINWIZ.DRED1, 90);
}

// The second start ends without a new window, and the first form stays the only one open.
TEST_F(DateCriteriaTest, ASecondCallBringsTheOpenFormForward) {
  rt::ui::TestDriver d;
  int w = open(d);
  int second = tq::startProcedure(tq::proc::DateCriteria);
  d.settle();
  EXPECT_TRUE(rt::waitThread(second));
  EXPECT_EQ(d.openedCount("Date Criteria"), 1u);
  d.press(w, dc::CANCEL_BUTTON);
  finish();
}

}  // namespace
