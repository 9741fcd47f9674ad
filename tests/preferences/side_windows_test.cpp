// The smaller windows: the duplicate-persons notice and its INI entry, the
// minutes-wizard texts, the currency list and form, the multi-company
// address change forms and the year-end selection.
#include <gtest/gtest.h>

#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/person/presenters.h"
#include "main/address_change/Multi287.h"
#include "main/duplicate_persons/DuplicatePersonRecords.h"
#include "main/preferences/BrowseCurrencies.h"
#include "main/preferences/MinutesWizardText.h"
#include "main/preferences/SelectYearEnd.h"
#include "prefs_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"

namespace {

// Raised when a form with unsaved changes is closed.
constexpr const char* kSaveQuestion = "Do you want to save the changes to this record?";

// Option 1 means "When necessary" and options 2 to 4 name a later day. From 28/02/2024 option 2
// gives 29/02/2024, crossing the leap day. From 30/12/2025 option 3 gives 02/01/2026, crossing the
// year end. From 28/01/2026 option 4 gives 04/02/2026.
TEST(DuplicatePersonsEntry, NamesTheDayTheNoticeComesBack) {
  struct Case {
    int option;
    int32_t today;
    const char* entry;
  } cases[] = {
      {1, rt::makeDate(30, 12, 2025), "When necessary"},
      {2, rt::makeDate(28, 2, 2024), "Not until 29/02/2024"},
      {3, rt::makeDate(30, 12, 2025), "Not until 02/01/2026"},
      {4, rt::makeDate(28, 1, 2026), "Not until 04/02/2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(tq::duplicatePersonsEntry(c.option, c.today), c.entry) << c.option;
}

using SideWindows = PrefsTest;

TEST_F(SideWindows, DuplicatePersonsNoticeWritesTheChoiceHoweverItCloses) {
  int t = start([] { tq::DuplicatePersonRecords(); });
  int w = driver().window("Duplicate Person Records");
  driver().chooseValue(w, 8, "4");
  driver().press(w, 13);
  waitEnd(t);
  // The entry is worked out from today, so the expected text comes from the same function.
  EXPECT_EQ(rt::getIni("Duplicate Persons", "Display Screen on Startup", "", "tessalon.ini"),
            tq::duplicatePersonsEntry(4, rt::today()));

  t = start([] { tq::DuplicatePersonRecords(); });
  driver().closeWindow(driver().window("Duplicate Person Records"));
  waitEnd(t);
  // Closing the window without a choice still writes the entry, as "When necessary".
  EXPECT_EQ(rt::getIni("Duplicate Persons", "Display Screen on Startup", "", "tessalon.ini"), "When necessary");
}

class MinutesWizard : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    hold({&MINWIZ});
  }
  // Reads the first MINWIZ record, and the test fails if there is none.
  static MINWIZ_RECORD stored() {
    MINWIZ.set();
    EXPECT_EQ(MINWIZ.next(), 0);
    return MINWIZ.record;
  }
};

TEST_F(MinutesWizard, FirstSaveAddsTheRecordWithDefaultsAndKeepsTheHiddenMemo) {
  int t = start([] { tq::MinutesWizardText(); });
  int w = driver().window("Minutes Wizard Text");
  EXPECT_EQ(driver().read(w, 211), "were signed and approved by the Directors.");
  driver().type(w, 200, "Present were:");
  driver().press(w, 2);
  waitEnd(t);
  MINWIZ_RECORD r = stored();
  EXPECT_EQ(r.PRESENT.str(), "Present were:");
  // The first save fills the DRED fields with 365 and ACTION1 with 0.
  EXPECT_EQ(r.DRED1, 365);
  EXPECT_EQ(r.DRED10, 365);
  EXPECT_EQ(r.ACTION1, 0);

  // A later save changes only what the form shows.
  MINWIZ.DIVIDENDS_AGM = "kept as it is";
  // This rewrites the record just read by stored, changing a field the form does not show.
  ASSERT_EQ(MINWIZ.put(), 0);
  t = start([] { tq::MinutesWizardText(); });
  w = driver().window("Minutes Wizard Text");
  driver().type(w, 204, "Allotted:");
  driver().press(w, 2);
  waitEnd(t);
  r = stored();
  EXPECT_EQ(r.ALLOTMENTS.str(), "Allotted:");
  EXPECT_EQ(r.DIVIDENDS_AGM.str(), "kept as it is");
  EXPECT_EQ(tq::GLOBALRESPONSE, 0);  // the form ran on its own thread
}

TEST_F(MinutesWizard, TheDefaultWordingCountsAsAChangeWhenClosing) {
  // The record is added blank, and the form fills in the default wording itself.
  MINWIZ.clear();
  ASSERT_EQ(MINWIZ.add(), 0);
  // No closes without saving and leaves the wording unstored. Cancel keeps the form open, and the
  // Yes answered in advance to the second close saves it.
  for (unsigned answer : {rt::BUTTON_NO, rt::BUTTON_CANCEL}) {
    int t = start([] { tq::MinutesWizardText(); });
    int w = driver().window("Minutes Wizard Text");
    driver().press(w, 3);
    ASSERT_EQ(driver().pendingMessages().size(), 1u);
    EXPECT_EQ(driver().pendingMessages()[0].text, kSaveQuestion);
    driver().answer(kSaveQuestion, answer);
    EXPECT_EQ(driver().hasWindow("Minutes Wizard Text"), answer == rt::BUTTON_CANCEL);
    if (answer == rt::BUTTON_CANCEL) {
      driver().answerInAdvance(kSaveQuestion, rt::BUTTON_YES);
      driver().press(w, 3);
    }
    waitEnd(t);
    if (answer == rt::BUTTON_NO) {
      EXPECT_TRUE(stored().APPROVEACC_D_3.empty());
    }
  }
  // Cancel returned to the form, and Yes then saved it.
  EXPECT_EQ(stored().APPROVEACC_D_3.str(), "were signed and approved by the Directors.");
}

class Currencies : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    hold({&CURRENCY});
    // Three currencies are added and the browse window is opened on its own thread for every test.
    for (auto [code, description] : {std::pair{"USD", "US Dollar"}, {"EUR", "Euro"}, {"JPY", "Yen"}}) {
      CURRENCY.clear();
      CUR.CODE = code;
      CUR.DESCRIPTION = description;
      ASSERT_EQ(CURRENCY.add(), 0);
    }
    t_ = start([] { tq::BrowseCurrencies(); });
    w_ = driver().window("Browse the Currency File");
  }
  void TearDown() override {
    // The window is closed with button 5 only if the test left it open, then the thread is waited
    // for.
    if (driver().hasWindow("Browse the Currency File")) driver().press(w_, 5);
    waitEnd(t_);
    PrefsTest::TearDown();
  }
  std::vector<std::string> column(int c) {
    std::vector<std::string> out;
    // Column numbers count from 1, but cells is indexed from 0.
    for (auto& r : driver().rows(w_, 1)) out.push_back(r.cells[size_t(c) - 1].text);
    return out;
  }
  int t_ = 0, w_ = 0;
};

TEST_F(Currencies, HeadingsSortBothWaysAndCarryTheMark) {
  // Rows start in ascending code order, with a mark after the Code heading.
  EXPECT_EQ(column(1), (std::vector<std::string>{"EUR", "JPY", "USD"}));
  EXPECT_EQ(driver().heading(w_, 1, 1), "Code\xC2\xBB");
  driver().clickHeading(w_, 1, 2);
  driver().clickHeading(w_, 1, 2);
  // Two clicks on Description sort it descending, move a different mark to that heading and leave
  // Code plain.
  EXPECT_EQ(column(2), (std::vector<std::string>{"Yen", "US Dollar", "Euro"}));
  EXPECT_EQ(driver().heading(w_, 1, 2), "Description\xC2\xAB");
  EXPECT_EQ(driver().heading(w_, 1, 1), "Code");
}

TEST_F(Currencies, ADuplicateCodeOrDescriptionIsRefusedAndTheFormStaysOpen) {
  // "USD" repeats a code and "Euro" a description. Each is refused with the same message, and the
  // form is then closed with No to the save question.
  for (auto [code, description] : {std::pair{"USD", "Dollar"}, {"CHF", "Euro"}}) {
    driver().press(w_, 2);
    int f = driver().window("New Currency");
    driver().type(f, 4, code);
    driver().type(f, 6, description);
    driver().press(f, 7);
    auto pending = driver().pendingMessages();
    ASSERT_EQ(pending.size(), 1u) << code;
    EXPECT_EQ(pending[0].title, "Creates Duplicate");
    EXPECT_EQ(pending[0].text, "This record cannot be added, as it would create a duplicate entry in the file");
    driver().answer(pending[0].text, rt::BUTTON_OK);
    ASSERT_TRUE(driver().hasWindow("New Currency"));
    driver().answerInAdvance(kSaveQuestion, rt::BUTTON_NO);
    driver().press(f, 8);
  }
  // Neither refused entry was added.
  EXPECT_EQ(column(1).size(), 3u);

  driver().press(w_, 2);
  int f = driver().window("New Currency");
  driver().type(f, 4, "CHF");
  driver().type(f, 6, "Swiss Franc");
  driver().press(f, 7);
  EXPECT_EQ(column(1), (std::vector<std::string>{"CHF", "EUR", "JPY", "USD"}));
  // The new row sorts first by code and is the one selected.
  EXPECT_EQ(driver().selectedRow(w_, 1), 1);
}

TEST_F(Currencies, DeleteAsksFirstAndAnEmptyListDisablesOpenAndDelete) {
  // Each pass deletes row 1 after the confirmation is answered in advance with OK.
  for (int i = 0; i < 3; ++i) {
    driver().chooseRow(w_, 1, 1);
    driver().answerInAdvance(
        "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
        rt::BUTTON_OK);
    driver().press(w_, 4);
  }
  EXPECT_TRUE(column(1).empty());
  // With the list empty, buttons 3 and 4 are disabled while button 2 stays enabled.
  EXPECT_FALSE(driver().enabled(w_, 3));
  EXPECT_FALSE(driver().enabled(w_, 4));
  EXPECT_TRUE(driver().enabled(w_, 2));
}

// The name and first three parameters of each form the window started.
struct StartedForm {
  std::string name, p1, p2, p3;
};
// Guards started, which the registered procedures fill from their own threads.
std::mutex startedMutex;
std::vector<StartedForm> started;

TEST_F(SideWindows, AddressChangeStartsTheChosenFormWithTheReminderFlag) {
  hold({&PRESENTERS});
  for (auto [id, name] : {std::pair{4, "Zenith Agents"}, {9, "Acorn Agents"}}) {
    PRESENTERS.clear();
    PRE.ID = id;
    PRE.NAME = name;
    ASSERT_EQ(PRESENTERS.add(), 0);
  }
  started.clear();
  // Each form name is registered with a procedure that only records its name and parameters.
  for (const char* form : {"FORM_AD01", "FORM_AD02", "FORM_LLAD01", "FORM_LLAD02"})
    tq::registerProcedure(form, [form](const rt::ThreadParameters& p) {
      std::lock_guard lock(startedMutex);
      started.push_back({form, p.p1, p.p2, p.p3});
    });
  GLO::PRESENTERID = 0;
  tq::PRESENTER_FLAG = 0;
  int t = start([] { tq::Multi287(); });
  int w = driver().window("Multi-company address change forms");
  // Opening the window sets PRESENTER_FLAG to 1.
  EXPECT_EQ(tq::PRESENTER_FLAG, 1);
  // Presenters are listed by name, so "Acorn Agents" (id 9) is row 1 and choosing row 2 sets
  // PRESENTERID to 4.
  EXPECT_EQ(driver().cell(w, 12, 1, 1), "Acorn Agents");
  driver().chooseRow(w, 12, 2);
  EXPECT_EQ(GLO::PRESENTERID, 4);
  driver().check(w, 13, true);
  EXPECT_EQ(GLO::INCLUDEALL, 1);

  const char* question = "Do you wish to remove any Filing Action Reminders|for the forms being produced?";
  driver().answerInAdvance(question, rt::BUTTON_YES);
  driver().press(w, 7);  // company "Print Form AD01"
  driver().answerInAdvance(question, rt::BUTTON_NO);
  driver().press(w, 3);  // LLP "SAIL Address"
  driver().settle();
  // Starting the forms leaves the window open until button 1 is pressed.
  EXPECT_TRUE(driver().hasWindow("Multi-company address change forms"));
  driver().press(w, 1);
  waitEnd(t);
  std::lock_guard lock(startedMutex);
  ASSERT_EQ(started.size(), 2u);
  // The forms record from their own threads in any order, so they are sorted by name first.
  std::sort(started.begin(), started.end(), [](auto& a, auto& b) { return a.name < b.name; });
  EXPECT_EQ(started[0].name, "FORM_AD01");
  // The form answered Yes gets p1 "1" and p2 "Y", while the one answered No below gets an empty
  // p1.
  EXPECT_EQ(started[0].p1, "1");
  EXPECT_EQ(started[0].p2, "Y");
  EXPECT_EQ(started[1].name, "FORM_LLAD02");
  EXPECT_EQ(started[1].p1, "");
  // INCLUDEALL is a global, so it is reset for later tests.
  GLO::INCLUDEALL = 0;
}

TEST_F(SideWindows, SelectYearEndOffersTheBlankMonthAndRunsTheReport) {
  // These are static so the registered lambda can use them without a capture.
  static std::atomic<int> reports{0};
  static std::string monthAtReport;
  reports = 0;
  tq::registerProcedure("PRINT_COMPANIESBYYEAREND", [](const rt::ThreadParameters&) {
    monthAtReport = tq::YR_MONTH.clip();
    ++reports;
  });
  tq::YR_MONTH.clear();
  int t = start([] { tq::SelectYearEnd(); });
  int w = driver().window("Select Year End");
  // With YR_MONTH cleared, the choice starts at the blank year-end entry.
  EXPECT_EQ(driver().read(w, 2), "** Blank Year End **");
  driver().chooseValue(w, 2, "June");
  driver().press(w, 3);
  waitEnd(t);
  EXPECT_EQ(reports, 1);
  // YR_MONTH already holds the chosen month when the report starts.
  EXPECT_EQ(monthAtReport, "June");
  EXPECT_FALSE(driver().hasWindow("Select Year End"));

  // Losing the focus closes the window without a report.
  t = start([] { tq::SelectYearEnd(); });
  driver().postEvent(driver().window("Select Year End"), rt::Event{rt::EVENT_LOSEFOCUS});
  waitEnd(t);
  // Losing the focus ended the window, and the report count is still 1.
  EXPECT_EQ(reports, 1);
  // YR_MONTH is a global, so it is cleared for later tests.
  tq::YR_MONTH.clear();
}

}  // namespace
