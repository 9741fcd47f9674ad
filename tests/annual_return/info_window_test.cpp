// "Annual Return Information" driven headless through the printed return:
// its proposals, the members boxes, its refusals, Exit, and a printed set
// that moves the company's dates on.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/annual_return/info_controls.h"
#include "main/annual_return/info_rules.h"
#include "main/annual_return/return_setup.h"
#include "pdf_fixtures.h"
#include "return_fixture.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;

namespace {

using namespace tq;
using B = annual_return::MembersBoxes;
// Tests the rules of the five members boxes on their own, then drives the "Annual Return
// Information" window of ProduceAnnualReturn through the test driver. The fixture saves company 7
// with its last return and next made-up-to date both at 31/03/2012 and sets NUMSHTYPES to 1. It
// registers FORM_AR01_PART1 and FORM_AR01_PART2_DIR as procedures that each write a one-page PDF
// labelled with the part name. It also swaps the print hook for one that records PDF_FILENAME in
// `printed`. Each window test calls open(), acts on the controls, then calls finish() to drain
// messages; reload() reads company 7 back to check the saved dates.
constexpr const char* kInfoTitle = "Annual Return Information";

// Each case is a before and after string of five characters, one per slot of b.box in index order.
// For example, switching NoChanges on with classes turns 10011 into 10000. ChangesOnPaper switched
// off gives 00010 with classes but leaves 00000 without them.
TEST(MembersBoxes, TheRulesOfEachBox) {
  struct Case {
    B::Box box;
    bool on;
    bool classes;
    const char* before;  // five flags
    const char* after;
  } cases[] = {
      {B::NoChanges, true, true, "10011", "10000"},
      {B::NoChanges, false, true, "01101", "00010"},
      {B::ChangesOnPaper, true, true, "11011", "01000"},
      {B::ChangesOnPaper, false, true, "00000", "00010"},
      {B::ChangesOnPaper, false, false, "00000", "00000"},
      {B::ListOnPaper, false, true, "00000", "01000"},
      {B::ListOther, true, true, "11110", "00001"},
      {B::ChangesOther, false, true, "00010", "00010"},
  };
  for (const Case& c : cases) {
    B b;
    for (int i = 0; i < 5; ++i) b.box[i] = c.before[i] == '1';
    // The box is set before the rule runs, so applyBoxRule sees the new state of the box that was
    // clicked.
    b[c.box] = c.on;
    annual_return::applyBoxRule(b, c.box, c.classes);
    std::string got;
    for (bool x : b.box) got += x ? '1' : '0';
    // The box number, its new state and the before string are printed so that a failure names its
    // case.
    EXPECT_EQ(got, c.after) << int(c.box) << c.on << c.before;
  }
  // A fresh set with classes comes out with ListOnPaper on. Without classes, every box stays off.
  B start;
  annual_return::applyAllBoxRules(start, true);
  EXPECT_TRUE(start[B::ListOnPaper]);
  B none;
  annual_return::applyAllBoxRules(none, false);
  for (bool x : none.box) EXPECT_FALSE(x);
}

class InfoWindowTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    addCompanyWithPresenter();
    COM.DATE_LAST_AR = day(31, 3, 2012);
    COM.NEXTARTODATE = day(31, 3, 2012);
    COM.SICODE = "7415";
    // The record is saved here because open() clears the company buffer and the procedure loads
    // the company itself.
    ASSERT_EQ(COMPANY.put(), 0);
    // Both share-class values are set by hand, and TearDown puts NUMSHTYPES back to 0.
    NUMSHTYPES = 1;
    ARINCREMENTDATE = 1;
    printed.clear();
    // The hook ignores its two arguments and only records the file the run would print, so a test
    // can count and read the printed sets.
    annual_return::hooks().printOptions = [this](int32_t, uint8_t) { printed.push_back(PDF_FILENAME.clip()); };
    // Only these two parts are registered. APrintedAR01MovesTheDatesOn looks for the text
    // "FORM_AR01_PART2_DIR page 1" that this procedure writes.
    for (const char* part : {"FORM_AR01_PART1", "FORM_AR01_PART2_DIR"}) {
      const std::string path = temp + "/" + part + ".pdf";
      registerProcedure(part, [path, part](const rt::ThreadParameters&) {
        tqtest::makePdf(path, part, 1);
        PDF_FILENAME = path;
      });
    }
  }
  void TearDown() override {
    NUMSHTYPES = 0;
    // The hook captures `this`, so it is cleared before the fixture goes away.
    annual_return::hooks().printOptions = nullptr;
    ReturnTest::TearDown();
  }
  // Returns the handle of the information window once the started procedure has settled.
  int open() {
    COMPANY.clear();
    startProcedure(proc::ProduceAnnualReturn);
    driver().settle();
    return driver().window(kInfoTitle);
  }
  // Answers what comes (messages with their first button, the problems viewer closed) until all is idle.
  void finish() {
    // The cap of 200 rounds keeps the loop finite if messages keep coming.
    for (int round = 0; round < 200; ++round) {
      if (driver().hasWindow("Problems")) {
        driver().closeWindow(driver().window("Problems"));
        continue;
      }
      auto pending = driver().pendingMessages();
      if (!pending.empty()) {
        // Messages titled "Problems" are answered Yes and all others OK.
        driver().answer(pending[0].text, pending[0].title == "Problems" ? unsigned(rt::BUTTON_YES) : rt::BUTTON_OK);
        continue;
      }
      // Any exception from settle is swallowed, so that round just ends and the loop tries again.
      try {
        driver().settle(std::chrono::milliseconds(500));
        if (driver().pendingMessages().empty() && !driver().hasWindow("Problems")) break;
      } catch (...) {
      }
    }
  }
  // Re-reads company 7 by key, so the test sees what the run saved rather than what is left in the
  // buffer.
  void reload() {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  }
  std::vector<std::string> printed;
};

TEST_F(InfoWindowTest, ProposesTheDatesAndExitPrintsNothing) {
  const int w = open();
  EXPECT_EQ(driver().read(w, ARI_DATE), "31/03/2013") << "the return date";
  EXPECT_EQ(driver().read(w, ARI_LIST_PAPER), "1");
  EXPECT_EQ(driver().read(w, ARI_NOCHANGES), "0");
  // The produce-file control is hidden until ListOther is checked, as
  // ATransferInThePeriodRefusesNoChanges shows.
  EXPECT_FALSE(driver().visible(w, ARI_PRODUCE_FILE));
  driver().press(w, ARI_EXIT);
  finish();
  EXPECT_FALSE(driver().hasWindow(kInfoTitle));
  EXPECT_TRUE(printed.empty());
  reload();
  // Exit leaves the last return date as it was saved in SetUp.
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2012));
}

// 31/02/2012 has no such day, so it is refused and ARDATE keeps the proposed 31/03/2013.
TEST_F(InfoWindowTest, AReturnDateThatIsNoneIsRefusedAndTheProposalKept) {
  const int w = open();
  driver().type(w, ARI_DATE, "31/02/2012");
  driver().settle();
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Invalid Entry");
  EXPECT_EQ(pending[0].text, "\"31/02/2012\" is not a valid date.||Please type the date as in 31/12/2024.");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  EXPECT_EQ(ARDATE, day(31, 3, 2013));
  driver().press(w, ARI_EXIT);
  finish();
}

// The transfer of 1/5/2012 falls after the last return of 31/03/2012. Checking NoChanges is
// therefore refused with a "Past & Present Members" message, and the box goes back to off.
TEST_F(InfoWindowTest, ATransferInThePeriodRefusesNoChanges) {
  person(1, "Smith", "John");
  member("1", 1, day(1, 1, 2005));
  shareClass(10, "Ordinary", "1");
  movement(1, "1", 10, day(1, 1, 2005), 100);
  movement(2, "1", 10, day(1, 5, 2012), -10, "Transfer");
  const int w = open();
  driver().check(w, ARI_NOCHANGES, true);
  driver().settle();
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Past & Present Members");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  EXPECT_EQ(driver().read(w, ARI_NOCHANGES), "0");
  EXPECT_EQ(driver().read(w, ARI_LIST_PAPER), "1");
  driver().check(w, ARI_LIST_OTHER, true);
  driver().settle();
  EXPECT_TRUE(driver().visible(w, ARI_PRODUCE_FILE));
  driver().check(w, ARI_PRODUCE_FILE, true);
  driver().settle();
  // With the produce-file box checked and no folder chosen, Print is refused and the window stays
  // open.
  driver().press(w, ARI_PRINT);
  driver().settle();
  pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "No folder selected");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  EXPECT_TRUE(driver().hasWindow(kInfoTitle));
  driver().press(w, ARI_EXIT);
  finish();
}

TEST_F(InfoWindowTest, APrintedAR01MovesTheDatesOn) {
  const int w = open();
  driver().press(w, ARI_PRINT);
  finish();
  EXPECT_FALSE(driver().hasWindow(kInfoTitle));
  ASSERT_EQ(printed.size(), 1u);
  // Each of the two registered parts writes one page, so the joined set has at least two.
  EXPECT_GE(pdfPages(printed[0]), 2);
  EXPECT_NE(pdfText(printed[0]).find("FORM_AR01_PART2_DIR page 1"), std::string::npos);
  reload();
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2013));
  // The next made-up-to date is the return date plus one year. The due date is 28 days after that:
  // 31/03/2014 gives 28/04/2014.
  EXPECT_EQ(COM.NEXTARTODATE, day(31, 3, 2014));
  EXPECT_EQ(COM.NEXTARDUEDATE, day(28, 4, 2014));
  EXPECT_NE(shown().find("\"Last Full Members List Sent\" is now 31/03/2013"), std::string::npos);
}

}  // namespace
