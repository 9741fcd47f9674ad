// Other directorships: the cut-off at the report date less the years, the
// marks and legend, the group and dormant options, the criteria window, and
// the log print-out that runs on over the pages.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "runtime/storage/open_protocol.h"
#include "people_fixture.h"
#include "reports/registers/other_directorships.h"
#include "reports/registers/other_directorships_rules.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::registers;
using D = RegistersTest;

// cutoffDate keeps the day and month and takes off the years: 15/6/2024 less 5 gives 15/6/2019.
// When that day does not exist in the target year it rolls forward, so 29/2/2024 less 5 gives
// 1/3/2019.
TEST(OtherDirectorshipsRules, CutoffAndLegend) {
  const int32_t to = D::day(15, 6, 2024), cutoff = cutoffDate(to, 5);
  EXPECT_EQ(cutoff, D::day(15, 6, 2019));
  EXPECT_EQ(cutoffDate(D::day(29, 2, 2024), 5), D::day(1, 3, 2019)) << "29 February falls on 1 March";
  // Each case checks otherDirectorshipHeld against report date 15/6/2024 and cutoff 15/6/2019. An
  // appointment is held when it began on or before the report date and either has no end date (0)
  // or ended strictly after the cutoff.
  struct Case {
    const char* what;
    int32_t from, to;
    bool held;
  } cases[] = {
      {"ended on the cut-off", D::day(1, 1, 2010), D::day(15, 6, 2019), false},
      {"ended the day after", D::day(1, 1, 2010), D::day(16, 6, 2019), true},
      {"still held", D::day(1, 1, 2010), 0, true},
      {"begins the day after the report date", D::day(16, 6, 2024), 0, false},
      {"begins on the report date", D::day(15, 6, 2024), 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(otherDirectorshipHeld(c.from, c.to, to, cutoff), c.held) << c.what;
  // A zero first argument gives the "No other directorships" line whatever the flags. Otherwise
  // each flag adds its own legend line, in the order D, I, G, joined by CRLF with no final CRLF.
  // The group name is trimmed ("Acme " gives "Acme"), and all flags off give an empty legend.
  EXPECT_EQ(otherDirsLegend(0, true, true, true, "X"), "*** No other directorships ***");
  EXPECT_EQ(otherDirsLegend(2, false, false, false, "X"), "") << "outside directorships only";
  EXPECT_EQ(otherDirsLegend(3, true, true, true, "Acme "),
            "D - Company is Dormant\r\nI - Company is administered within this program (\"Internal\")\r\n"
            "G - Company belongs to the \"Acme\" Group of Companies");
  EXPECT_EQ(asAtNote(to), "Other Directorships as at 15/6/2024");
  EXPECT_EQ(pastYearsNote(5), "(including directorships held in past 5 years)");
}

// Person 1 holds one directorship on each side of every rule: company 20 ended exactly on the
// 15/6/2019 cutoff, company 21 ended a day later, company 22 is dormant and in the Acme group,
// company 23 starts after the report date, and company 24 is a secretaryship only. Person 2 is a
// director of the fixture company alone. Person 3's directorship ends on the report date, and
// person 3 also holds a secretaryship.
class OtherDirectorshipsTest : public PeopleReportsTest {
 protected:
  void SetUp() override {
    PeopleReportsTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.GROUPNAME = "Acme"; });
    addCompany(20, "ENDED ON CUTOFF LTD");
    addCompany(21, "ENDED AFTER CUTOFF LTD");
    addCompany(22, "SLEEPY GROUP LTD", [] { COM.DORMANT_FLAG = 1, COM.GROUPNAME = "Acme"; });
    addCompany(23, "FUTURE LTD");
    addCompany(24, "SECRETARY ONLY LTD");
    addPersonWith(1, "Mr", "Adam", "Ash");
    addPersonWith(2, "Ms", "Beth", "Birch");
    addPersonWith(3, "Dr", "Carl", "Cedar");
    addAppointment(1, 1, "Director", D::day(1, 1, 2000));
    addAppointment(2, 1, "Director", D::day(1, 1, 2000), D::day(1, 1, 2001));  // former, same company
    addAppointment(3, 1, "Director", D::day(1, 1, 2010), D::day(15, 6, 2019), 20);
    addAppointment(4, 1, "Director", D::day(1, 1, 2010), D::day(16, 6, 2019), 21);
    addAppointment(5, 1, "Director", D::day(1, 1, 2010), 0, 22);
    addAppointment(6, 1, "Director", D::day(16, 6, 2024), 0, 23);
    addAppointment(7, 1, "Company Secretary", D::day(1, 1, 2010), 0, 24);
    addOutsideDirectorship(1, "OUTSIDE ENDED LTD", D::day(1, 1, 2010), D::day(15, 6, 2019));
    addOutsideDirectorship(1, "OUTSIDE HELD LTD", D::day(1, 1, 2010), 0, "Non-executive");
    addAppointment(8, 2, "Director", D::day(1, 1, 2000));
    addAppointment(9, 3, "Director", D::day(1, 1, 2000), D::day(15, 6, 2024));  // resigned on the date
    addAppointment(10, 3, "Company Secretary", D::day(1, 1, 2000));
    // The fixture company and company 22 carry the same group name, so the group option and the G
    // mark can both be seen. TearDown clears these globals and DIRID so later tests start from
    // zero.
    GLO::GROUPNAME = "Acme";
    // With NO_YEARS at 0, the criteria window is expected to offer 5 years.
    tq::NO_YEARS = 0;
  }
  void TearDown() override {
    GLO::GROUPNAME = "";
    GLO::INCLUDEGROUPCOMPANIES = GLO::INCLUDEDORMANTCOMPANIES = 0;
    tq::DIRID = 0;
    PeopleReportsTest::TearDown();
  }
  // Starts the report on a runtime thread, then drives its criteria window through the TestDriver.
  // It checks the defaults, types 15/06/2024 so the cutoff becomes 15/6/2019, sets the two options
  // and presses OK or Cancel. Each message that follows is recorded as "title: text" in shown and
  // then answered with OK.
  void run(bool group, bool dormant, bool ok = true) {
    namespace odd = tq::other_dir_dates;
    rt::ui::TestDriver ui;
    rt::start([](const rt::ThreadParameters&) { tq::PRINT_OTHER_DIRECTORSHPS(); });
    ui.settle();
    int w = ui.window(odd::kTitle);
    EXPECT_EQ(ui.read(w, odd::YEARS), "5") << "5 when none was set";
    EXPECT_EQ(ui.read(w, odd::REPORT_DATE), "17/12/2026") << "today";
    ui.type(w, odd::REPORT_DATE, "15/06/2024");
    ui.check(w, odd::INCLUDE_GROUP, group);
    ui.check(w, odd::INCLUDE_DORMANT, dormant);
    ui.press(w, ok ? odd::OK_BUTTON : odd::CANCEL_BUTTON);
    ui.settle();
    shown.clear();
    for (const auto& m : ui.pendingMessages()) {
      shown.push_back(m.title + ": " + m.text);
      ui.answer(m.text, rt::BUTTON_OK);
    }
    ui.settle();
  }
  std::vector<std::string> shown;
};

TEST_F(OtherDirectorshipsTest, CutoffMarksAndLegend) {
  // Group and dormant companies are both included, so SLEEPY GROUP LTD must appear with all three
  // marks.
  run(true, true);
  ASSERT_EQ(filed.size(), 1u) << ::testing::PrintToString(shown);
  std::string text = filedText();
  EXPECT_NE(text.find("Other Directorships as at 15/6/2024"), std::string::npos) << text;
  EXPECT_NE(text.find("(including directorships held in past 5 years)"), std::string::npos);
  EXPECT_EQ(text.find("ENDED ON CUTOFF"), std::string::npos);
  EXPECT_NE(text.find("ENDED AFTER CUTOFF LTD"), std::string::npos);
  EXPECT_EQ(text.find("OUTSIDE ENDED"), std::string::npos);
  EXPECT_NE(text.find("OUTSIDE HELD LTD"), std::string::npos);
  EXPECT_NE(text.find("Non-executive"), std::string::npos);
  EXPECT_EQ(text.find("FUTURE"), std::string::npos) << "begins after the report date";
  EXPECT_EQ(text.find("SECRETARY ONLY"), std::string::npos);
  const size_t sleepy = text.find("SLEEPY GROUP LTD");
  ASSERT_NE(sleepy, std::string::npos);
  // Takes the text from the start of the company's line up to its name, where the marks are
  // printed. If no newline came before, rfind gives npos; npos + 1 wraps to 0, and the length
  // wraps to sleepy itself, so the slice still starts at the top of the text.
  const std::string sleepyLine = text.substr(text.rfind('\n', sleepy) + 1, sleepy - text.rfind('\n', sleepy) - 1);
  EXPECT_NE(sleepyLine.find('D'), std::string::npos) << sleepyLine;
  EXPECT_NE(sleepyLine.find('I'), std::string::npos);
  EXPECT_NE(sleepyLine.find('G'), std::string::npos);
  // The legend lines must follow the D, I, G order of otherDirsLegend.
  const size_t d = text.find("D - Company is Dormant"), i = text.find("I - Company is administered"),
               g = text.find("G - Company belongs to the \"Acme\" Group of Companies");
  ASSERT_NE(g, std::string::npos);
  EXPECT_LT(d, i);
  EXPECT_LT(i, g);
  EXPECT_NE(text.find("Ms Beth Birch"), std::string::npos) << "heading printed without lines";
  EXPECT_NE(text.find("*** No other directorships ***"), std::string::npos);
  EXPECT_EQ(text.find("Carl"), std::string::npos) << "resigned on the report date";
  // A single PDF is filed against the director and person printed last, here appointment 8 of
  // Birch.
  EXPECT_EQ(filed[0].against.company, kCompany);
  EXPECT_EQ(filed[0].against.director, 8) << "the last director printed";
  EXPECT_EQ(filed[0].against.person, 2);
}

TEST_F(OtherDirectorshipsTest, GroupAndDormantOptionsAndOneDirector) {
  // DIRID narrows the report to appointment 1 (Ash). With group off, company 22 is left out even
  // though dormant companies are on, and the G legend line goes with it.
  tq::DIRID = 1;
  run(false, true);
  ASSERT_EQ(filed.size(), 1u);
  std::string text = filedText();
  EXPECT_EQ(text.find("SLEEPY"), std::string::npos) << "a company of the group left out";
  EXPECT_EQ(text.find("Birch"), std::string::npos) << "only the director named";
  EXPECT_NE(text.find("I - Company is administered"), std::string::npos);
  EXPECT_EQ(text.find("G - "), std::string::npos);
  filed.clear();
  // Appointment 10 is Cedar's secretaryship, so nothing is selected and the report ends with the
  // single no-information message instead of a PDF.
  tq::DIRID = 10;  // a secretary's appointment: nothing selected
  run(true, true);
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(shown, std::vector<std::string>{
                       "No Report Information: There is no information for this report - nothing will be printed"});
  // When the criteria are cancelled, the report stops before any selection, so no message follows.
  run(true, true, false);
  EXPECT_TRUE(shown.empty()) << "criteria cancelled: no message";
}

TEST_F(OtherDirectorshipsTest, ALongLogRunsOnOverThePages) {
  {
    rt::TableUse use(SUBSCRIPTION);
    SUBSCRIPTION.clear();
    ASSERT_EQ(SUBSCRIPTION.add(), 0);
  }
  std::string log;
  // 80 CRLF-ended lines are more than one page holds, so the print must carry on to a second page
  // without dropping the last line.
  for (int i = 1; i <= 80; ++i) log += "Company " + std::to_string(i) + ": director added\r\n";
  tq::OTHERDIRLOG = log;
  tq::PRINTOTHERDIRLOG();
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_GE(pdfPages(filed[0].pdf), 2);
  std::string text = filedText();
  EXPECT_NE(text.find("Company 1: director added"), std::string::npos);
  EXPECT_NE(text.find("Company 80: director added"), std::string::npos) << "nothing cut off";
  EXPECT_NE(text.find("You should check that these changes are correct."), std::string::npos);
}

}  // namespace
