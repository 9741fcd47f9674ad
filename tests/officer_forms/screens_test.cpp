// The form screens (rights, the printed form chosen, the reminder question at
// close) and the forms menu (entries by flag, indicator and date, separators
// that cannot be chosen, the series switch).
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/common/form_rights.h"
#include "dictionary/globals/handover_efiling.h"
#include "main/officer_forms/efile_windows.h"
#include "main/officer_forms/forms_menu_window.h"
#include "main/officer_forms/screen_rules.h"
#include "main/officer_forms/screens_window.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using officer_forms::menuEntries;

// Renders each entry as "<id> <name>", or just "0" for separators, which carry id 0.
std::vector<std::string> names(const std::vector<officer_forms::MenuEntry>& entries) {
  std::vector<std::string> out;
  for (auto& e : entries) out.push_back(std::to_string(e.id) + (e.id ? " " + e.name : ""));
  return out;
}

// menuEntries takes the series, the officer's flag and a third value. The report block with its
// separators is always appended after the forms.
TEST(FormsMenuRules, EntriesByFlagIndicatorAndSeries) {
  using V = std::vector<std::string>;
  const V reports = {"0", "4 Register Entry", "0", "5 Other Directorships", "0", "6 Directors Interests in Shares"};
  auto with = [&](V forms) {
    forms.insert(forms.end(), reports.begin(), reports.end());
    return forms;
  };
  // With series 1, third value 1 gives the corporate director forms, an unknown flag such as
  // "Chairman" gets only TM02, and third value 2 leaves only TM01.
  EXPECT_EQ(names(menuEntries(1, "Director", 1)),
            with({"102 Form AP02 - Appointment of Corporate Director",
                  "122 Form CH02 - Change of Corporate Director's Details", "111 Form TM01 - Termination of Director"}));
  EXPECT_EQ(names(menuEntries(1, "Company Secretary", 0)),
            with({"103 Form AP03 - Appointment of Secretary", "123 Form CH03 - Change of Secretary's Details",
                  "112 Form TM02 - Termination of Secretary"}));
  EXPECT_EQ(names(menuEntries(1, "Chairman", 0)), with({"112 Form TM02 - Termination of Secretary"}));
  EXPECT_EQ(names(menuEntries(1, "Director", 2)), with({"111 Form TM01 - Termination of Director"}));
  // Series 0 lists the three 288 forms whatever the other arguments are.
  EXPECT_EQ(names(menuEntries(0, "Director", 0)),
            with({"1 Form 288a - Appointment of Director/Secretary",
                  "2 Form 288b - Termination of Appointment as Director/Secretary",
                  "3 Form 288c - Change in Particulars of Director/Secretary"}));
  EXPECT_EQ(menuEntries(0, "Director", 0)[3].name, std::string(100, '-'));
  EXPECT_EQ(menuEntries(1, "Director", 0)[6].description.size(), 57u);
  // With mode 1, the series switches on 1 October 2009: 30/09/2009 gives 0 and 01/10/2009 gives 1.
  // Mode 2 gives 1 even before that date.
  EXPECT_EQ(officer_forms::menuSeries(rt::makeDate(30, 9, 2009), 1), 0);
  EXPECT_EQ(officer_forms::menuSeries(rt::makeDate(1, 10, 2009), 1), 1);
  EXPECT_EQ(officer_forms::menuSeries(rt::makeDate(30, 9, 2009), 2), 1);
}

TEST(ScreenRules, HeadingsAndPrintedForms) {
  // Parts are joined with single spaces, so a missing forename leaves a double space. The result
  // is capped at 100 characters.
  EXPECT_EQ(officer_forms::screenHeading("", "John", "Smith"), "John Smith");
  EXPECT_EQ(officer_forms::screenHeading("Mr", "", "Smith"), "Mr  Smith");
  EXPECT_EQ(officer_forms::screenHeading("Mr", std::string(60, 'a'), std::string(60, 'b')).size(), 100u);
  // Leading blanks of the company name are trimmed and "for " is prefixed.
  EXPECT_EQ(officer_forms::screenHeading2("  Acme Ltd"), "for Acme Ltd");
  // Trailing blanks on the flag are ignored, but matching is case-sensitive, so "director" is not
  // taken as Director. A third value of 2 gives no appointment form.
  EXPECT_EQ(officer_forms::printedAppointmentForm(0, "Director"), "FORM_AP01");
  EXPECT_EQ(officer_forms::printedAppointmentForm(1, "Director  "), "FORM_AP02");
  EXPECT_EQ(officer_forms::printedAppointmentForm(0, "Company Secretary"), "FORM_AP03");
  EXPECT_EQ(officer_forms::printedAppointmentForm(1, "director"), "FORM_AP04");
  EXPECT_EQ(officer_forms::printedAppointmentForm(2, "Director"), "");
  EXPECT_EQ(officer_forms::printedTerminationForm("Director"), "FORM_TM01");
  EXPECT_EQ(officer_forms::printedTerminationForm("Company Secretary"), "FORM_TM02");
}

// Each test starts with a company, a director and that director handed over. TearDown clears any
// rights source a test installed.
class ScreensTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    addCompanyWithPresenter();
    addDirector();
    handOverDirector();
  }
  void TearDown() override {
    setRightsSource({});
    OfficerFormsTest::TearDown();
  }
  // Runs a screen on its own thread, as a record form would call it; the thread's number.
  int runOnThread(std::function<uint8_t()> screen, uint8_t& result) {
    const auto c = COM;
    const auto d = DIR;
    const auto p = PER;
    const int thread = rt::start([&result, screen, c, d, p](const rt::ThreadParameters&) {
      rt::TableUse a(COMPANY), b(DIRECTORS), e(PERSON);
      COM = c;
      DIR = d;
      PER = p;
      result = screen();
    });
    driver().settle();
    return thread;
  }
};

TEST_F(ScreensTest, ProducingTheFormAsksToRemoveTheRemindersAtClose) {
  FILINGACTION.clear();
  FIA.FORMNO = "AP02";
  FIA.DIRECTORUNIQUEREF = "DIR-21";
  ASSERT_EQ(FILINGACTION.add(), 0);
  std::vector<std::string> produced;
  // Records each call's first parameter and writes a minimal PDF to the path the screen reads
  // back, so producing the form succeeds.
  registerProcedure("FORM_AP01", [&](const rt::ThreadParameters& p) {
    produced.push_back("AP01:" + p.p1);
    PDF_FILENAME = folder() + "/ap01.pdf";
    std::ofstream(PDF_FILENAME.str()) << "%PDF-1.4\n%%EOF\n";
  });
  uint8_t result = 9;
  const int thread = runOnThread(Screen_DirAppoint, result);
  int w = driver().window("Appointment Form (AP01-04)");
  EXPECT_EQ(driver().read(w, OSCR_HEADING), "Mr John Smith");
  EXPECT_EQ(driver().read(w, OSCR_HEADING2), "for Acme Ltd");
  driver().press(w, OSCR_PRODUCE);
  EXPECT_EQ(produced, std::vector<std::string>{"AP01:"});
  // Yes is queued in advance because the reminder question only appears at Close.
  driver().answerInAdvance("Do you want to remove the Filing Action reminders for Form AP01-04 for this "
                           "Director/Secretary?",
                           rt::BUTTON_YES);
  driver().press(w, OSCR_CLOSE);
  ASSERT_TRUE(threadEnds(thread));
  EXPECT_EQ(result, 1);
  FILINGACTION.clear();
  ASSERT_EQ(FILINGACTION.set(), 0);
  EXPECT_NE(FILINGACTION.next(), 0) << "the reminder was removed";
}

TEST_F(ScreensTest, RightsDecideWhatTheScreenOffers) {
  // Only Screen_DirTerminate gets the access bit; every other screen gets no rights at all.
  setRightsSource([](std::string_view key, std::string_view) -> uint32_t {
    return key == "Screen_DirTerminate" ? 0b001 : 0;  // Access alone, or nothing
  });
  uint8_t result = 9;
  int thread = runOnThread(Screen_DirTerminate, result);
  int w = driver().window("Termination of Appointment (TM01-02)");
  // Access alone opens the window but leaves both e-FILE and Produce disabled, and the screen
  // returns 0.
  EXPECT_FALSE(driver().enabled(w, OSCR_EFILE));
  EXPECT_FALSE(driver().enabled(w, OSCR_PRODUCE));
  driver().press(w, OSCR_CLOSE);
  ASSERT_TRUE(threadEnds(thread));
  EXPECT_EQ(result, 0);

  result = 9;
  thread = runOnThread(Screen_DirAppoint, result);
  // With no rights at all, the appointment window never opens. Only a refusal message is shown,
  // and the screen still returns 0.
  EXPECT_FALSE(driver().hasWindow("Appointment Form (AP01-04)"));
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);  // the refusal
  driver().answer(pending[0].text, rt::BUTTON_OK);
  ASSERT_TRUE(threadEnds(thread));
  EXPECT_EQ(result, 0);
}

TEST_F(ScreensTest, EfileStartsTheWindowWithItsOwnCopyOfTheValues) {
  uint8_t result = 9;
  const int thread = runOnThread(Screen_DirAppoint, result);
  int w = driver().window("Appointment Form (AP01-04)");
  driver().press(w, OSCR_EFILE);
  int efile = driver().window("eFile Officer Appointment");
  // The global is changed after the eFile window opened. The window must still show "Smith",
  // proving it took its own copy.
  F288_SURNAME = "Changed meanwhile";
  EXPECT_EQ(driver().read(efile, EFO_SURNAME), "Smith");
  driver().press(efile, EFO_CLOSE);
  driver().press(w, OSCR_CLOSE);
  ASSERT_TRUE(threadEnds(thread));
  EXPECT_EQ(result, 1);
}

TEST_F(ScreensTest, TheMenuSkipsSeparatorsAndSwitchesSeries) {
  // XML mode 2 puts the menu on the newer series regardless of date, matching menuSeries with mode
  // 2.
  GLO::XML_MODE = 2;
  int32_t result = -1;
  const auto d = DIR;
  const auto p = PER;
  const int thread = rt::start([&, d, p](const rt::ThreadParameters&) {
    rt::TableUse b(DIRECTORS), e(PERSON);
    DIR = d;
    PER = p;
    result = ReportSelect_Dir();
  });
  driver().settle();
  int w = driver().window("Forms/Reports");
  // Nine rows: three forms plus the six report and separator rows.
  EXPECT_EQ(driver().rows(w, RSD_LIST).size(), 9u);
  EXPECT_EQ(driver().cell(w, RSD_LIST, 1, 1), "Form AP01 - Appointment of Director");
  EXPECT_TRUE(driver().enabled(w, RSD_SELECT));
  // Choosing a separator disables Select and blanks the description, and opening it leaves the
  // window up.
  driver().chooseRow(w, RSD_LIST, 4);  // a separator
  EXPECT_FALSE(driver().enabled(w, RSD_SELECT));
  EXPECT_EQ(rt::clip(driver().read(w, RSD_DESCR)), "");
  driver().openRow(w, RSD_LIST, 4);
  EXPECT_TRUE(driver().hasWindow("Forms/Reports"));
  driver().chooseValue(w, RSD_SERIES, "0");
  EXPECT_EQ(driver().cell(w, RSD_LIST, 1, 1), "Form 288a - Appointment of Director/Secretary");
  driver().chooseValue(w, RSD_SERIES, "1");
  EXPECT_EQ(driver().cell(w, RSD_LIST, 3, 1), "Form TM01 - Termination of Director");
  driver().chooseRow(w, RSD_LIST, 3);
  driver().press(w, RSD_SELECT);
  ASSERT_TRUE(threadEnds(thread));
  // Selecting row 3 returns that entry's id, 111 for TM01.
  EXPECT_EQ(result, 111);
}

}  // namespace
