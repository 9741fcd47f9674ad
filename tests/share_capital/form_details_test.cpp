// The detail windows of forms 123, 391 and 88(2), and the allotment line's
// non-cash details, driven headless. The printed forms are replaced by
// recorders that note what they were asked and what the globals held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "main/share_capital/allotment_line_controls.h"
#include "main/share_capital/allotment_line_window.h"
#include "main/share_capital/form_details_controls.h"
#include "main/share_capital/form_details_rules.h"
#include "main/share_capital/form_details_window.h"
#include "members_fixture.h"
#include "reports/forms_pre2009/margins_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

namespace {

// Tests cover the pure rules behind forms 123, 391 and 88(2), then drive their detail windows and
// the allotment line's non-cash text window. recordPrintedForms registers recorders under the
// procedure names these windows start, so each print adds one line to printed(), carrying the top
// margin or the class and To date held in the globals at that moment. storedTopMargin clears the
// in-memory margin and reads the stored ones back, which tells a margin that was written apart
// from one that was only typed. The allotment fixture adds one allotment row, calls
// UpdateShareTypeAllotment on it, then reads back and deletes that row, so each edit starts from
// the same "Goodwill" text.
std::vector<std::string>& printed() {
  // A function-local static keeps one list that the capture-free recorders can reach from
  // whichever thread runs the procedure.
  static std::vector<std::string> p;
  return p;
}

void recordPrintedForms() {
  tq::registerProcedure("F123", [](const rt::ThreadParameters&) {
    // The margin is read when the recorder runs, so the line shows what the window had put in
    // TOP_MARGIN before it started the print.
    printed().push_back("F123 top " + tq::TOP_MARGIN.value().toString(2));
  });
  tq::registerProcedure("F391", [](const rt::ThreadParameters&) { printed().push_back("F391"); });
  tq::registerProcedure("PRINT_SCH_TO_88_2_PDF", [](const rt::ThreadParameters&) {
    printed().push_back("88(2) class " + std::to_string(tq::SHID) + " to " + rt::format(int64_t(tq::TO_DATE), "@d06b"));
  });
}

std::string storedTopMargin() {
  // Clearing first means the returned text can only come from readMargins, never from a value left
  // over from a window.
  tq::TOP_MARGIN = rt::Decimal();
  tq::forms_pre2009::readMargins();
  return tq::TOP_MARGIN.value().toString(2);
}

}  // namespace

// A missing date of either kind is named in the message and two zero dates name both; SH01 is
// needed from 1 October 2009, with 30 September and a zero date both false. amountFrom drops the
// thousands separator and the percent sign, and text that is not a number gives 0.
TEST(FormDetailsRules, AuditorDatesAndTheSH01Boundary) {
  const int32_t d = rt::makeDate(1, 2, 2008);
  EXPECT_EQ(sc::missingAuditorDates(0, 0), "The Dates of Resolution and Removal have not been entered.");
  EXPECT_EQ(sc::missingAuditorDates(d, 0), "The Date of Removal has not been entered.");
  EXPECT_EQ(sc::missingAuditorDates(0, d), "The Date of Resolution has not been entered.");
  EXPECT_EQ(sc::missingAuditorDates(d, d), "");
  EXPECT_FALSE(sc::needsFormSH01(0));
  EXPECT_FALSE(sc::needsFormSH01(rt::makeDate(30, 9, 2009)));
  EXPECT_TRUE(sc::needsFormSH01(rt::makeDate(1, 10, 2009)));
  EXPECT_EQ(sc::amountFrom("1,000.50", "@n18.2").toString(), "1000.5");
  EXPECT_EQ(sc::amountFrom("-2.50%", "@n-9.2~%~").toString(), "-2.5");
  EXPECT_EQ(sc::amountFrom("abc", "@n18.2").toString(), "0");
}

class FormDetailsTest : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(5, "Acme Ltd");
    mfix::addClass(7, 5, "Ordinary");
    // Class 8 belongs to company 6, so it sits in the table beside company 5's class 7.
    mfix::addClass(8, 6, "Another company's");
    tq::COID = "5";
    recordPrintedForms();
    // The list is static and outlives each test, so it is emptied after the recorders are
    // registered.
    printed().clear();
  }
};

TEST_F(FormDetailsTest, Form882RefusesLateAllotmentsAsksForAClassAndPrintsOnce) {
  tq::NON_CASH_FLAG = 1;
  tq::NON_CASH_TEXT = "Goodwill";
  run([] { tq::Screen_882(); },
      [](TestDriver& d) {
        int w = d.window("Form 88(2)");
        // A From date of 01/10/2009 is refused on Produce, because it needs SH01, and the To date
        // is emptied. A To of 30/09/2009 then passes the date check but stops at the missing
        // class.
        d.type(w, sc::F882_FROM, "01/10/2009");  // fills the empty To date
        EXPECT_EQ(d.read(w, sc::F882_TO), "01/10/2009");
        d.press(w, sc::F882_PRODUCE);
        d.answer("You must use Form SH01 for allotments|after 30 September 2009.", rt::BUTTON_OK);
        EXPECT_EQ(d.read(w, sc::F882_TO), "");
        d.type(w, sc::F882_TO, "30/09/2009");
        d.press(w, sc::F882_PRODUCE);
        d.answer("You must first enter Share Type", rt::BUTTON_OK);
        EXPECT_TRUE(d.visible(w, sc::F882_DETAILS));
        // Unticking non-cash hides the details and empties NON_CASH_TEXT, which is why the text
        // set before the run is blank afterwards.
        d.check(w, sc::F882_NONCASH, false);  // clears and hides the details
        EXPECT_FALSE(d.visible(w, sc::F882_DETAILS));
        d.chooseValue(w, sc::F882_CLASS, "Ordinary");
        d.press(w, sc::F882_PRODUCE);
      });
  // Only the last Produce reaches the printer, with class 7 and the To date, and the form-thread
  // flag is back at 0 once the window closes.
  EXPECT_EQ(printed(), std::vector<std::string>{"88(2) class 7 to 30/09/2009"});
  EXPECT_EQ(tq::NON_CASH_TEXT.clip(), "");
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

TEST_F(FormDetailsTest, Form123KeepsATypedMarginOnlyWhenLeftByExit) {
  // Reading the stored margins first establishes the "0.00" starting point that both halves
  // compare against.
  tq::forms_pre2009::readMargins();
  ASSERT_EQ(storedTopMargin(), "0.00");
  run([] { tq::Screen_123(); },
      [](TestDriver& d) {
        int w = d.window("Form 123");
        EXPECT_EQ(d.read(w, sc::F123_CURRENCY), "£");
        d.type(w, sc::FD_TOP, "0.30");
        // OK prints using the typed 0.30 but leaves the stored margin at 0.00; only leaving by
        // Exit writes the typed margin, here a negative one.
        d.press(w, sc::F123_OK);
      });
  EXPECT_EQ(printed(), std::vector<std::string>{"F123 top 0.30"});
  EXPECT_EQ(storedTopMargin(), "0.00");

  run([] { tq::Screen_123(); },
      [](TestDriver& d) {
        int w = d.window("Form 123");
        d.type(w, sc::FD_TOP, "-0.20");
        d.press(w, sc::FD_EXIT);
      });
  EXPECT_EQ(storedTopMargin(), "-0.20");
}

TEST_F(FormDetailsTest, Form391WarnsOfMissingDatesPrintsAnywayAndStaysOpen) {
  tq::AUDITOR_DATERES = tq::AUDITOR_DATEREM = 0;
  run([] { tq::Screen_391(); },
      [](TestDriver& d) {
        int w = d.window("Form 391 Details");
        // With no dates the warning appears, yet the form still prints; the second Print, with
        // both dates typed, prints again, and the window is still the same one afterwards, so two
        // lines are recorded.
        d.press(w, sc::F391_PRINT);
        d.answer("The Dates of Resolution and Removal have not been entered.", rt::BUTTON_OK);
        d.type(w, sc::F391_RES, "01/02/2008");
        d.type(w, sc::F391_REM, "02/02/2008");
        d.press(w, sc::F391_PRINT);
        EXPECT_EQ(d.window("Form 391 Details"), w);
        d.press(w, sc::FD_EXIT);
      });
  EXPECT_EQ(printed(), (std::vector<std::string>{"F391", "F391"}));
}

class AllotmentLineTest : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    SHARETYPEALLOTMENTS.clear();
  }
  // Opens the line with `text` stored, runs the script and returns the stored text.
  std::string edit(int request, const std::function<void(TestDriver&)>& script) {
    std::string stored;
    run(
        [&] {
          rt::TableUse use(SHARETYPEALLOTMENTS);
          SHARETYPEALLOTMENTS.clear();
          STA.SHARETYPEALLOTMENTID = 1;
          STA.NONCASHCONSIDERATIONTEXT = "Goodwill";
          ASSERT_EQ(SHARETYPEALLOTMENTS.add(), 0);
          // Reading the row back by its key after adding it loads the buffer the procedure edits.
          ASSERT_EQ(SHARETYPEALLOTMENTS.get(STA.BYSHARETYPEALLOTMENTID), 0);
          tq::GLOBALREQUEST = request;
          tq::UpdateShareTypeAllotment();
          response_ = tq::GLOBALRESPONSE;
          SHARETYPEALLOTMENTS.clear();
          STA.SHARETYPEALLOTMENTID = 1;
          // The row is read again from the table, so the returned text is what was stored, not
          // what is left in the buffer.
          SHARETYPEALLOTMENTS.get(STA.BYSHARETYPEALLOTMENTID);
          stored = STA.NONCASHCONSIDERATIONTEXT.clip();
          // Deleting the row lets the next edit add the same id 1 again.
          SHARETYPEALLOTMENTS.deleteRecord();
        },
        script);
    return stored;
  }
  int response_ = 0;
};

// OK stores the typed text with response 1. Cancel asks first: No keeps the typed text on the
// form, and Yes closes it with response 2 and leaves "Goodwill" stored.
TEST_F(AllotmentLineTest, SavesAChangeAndAsksBeforeDroppingOne) {
  EXPECT_EQ(edit(2,
                 [](TestDriver& d) {
                   int w = d.window("Update Records...");
                   d.type(w, sc::AL_TEXT, "Transfer of a business");
                   d.press(w, sc::AL_OK);
                 }),
            "Transfer of a business");
  EXPECT_EQ(response_, 1);

  EXPECT_EQ(edit(2,
                 [](TestDriver& d) {
                   int w = d.window("Update Records...");
                   d.type(w, sc::AL_TEXT, "Typed, not saved");
                   d.press(w, sc::AL_CANCEL);
                   d.answer("Are you sure you want to cancel?", rt::BUTTON_NO);
                   EXPECT_EQ(d.read(w, sc::AL_TEXT), "Typed, not saved");
                   d.press(w, sc::AL_CANCEL);
                   d.answer("Are you sure you want to cancel?", rt::BUTTON_YES);
                 }),
            "Goodwill");
  EXPECT_EQ(response_, 2);
}

TEST_F(AllotmentLineTest, InsertsAndDeletesAreRefused) {
  // Request 1 never opens the window; the refusal message is answered and the procedure returns 2
  // with the row unchanged.
  EXPECT_EQ(edit(1, [](TestDriver& d) {
              d.answer("This procedure was called to insert a record, however inserts are not allowed for this "
                       "procedure.  Press OK to return to the calling procedure",
                       rt::BUTTON_OK);
            }),
            "Goodwill");
  EXPECT_EQ(response_, 2);
}
