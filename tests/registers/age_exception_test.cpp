// The age exception report: the age test at the edges, the criteria window,
// the Company List's selection and the "Nothing to Print" endings.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "people_fixture.h"
#include "reports/registers/age_exception.h"
#include "reports/registers/age_rules.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::registers;
using D = RegistersTest;

TEST(AgeRules, BirthdaysAtTheEdges) {
  // The as-at date is the 70th birthday exactly. So "Older than 70" lists a person on that day but
  // not on the day before, and "Younger than 70" does the opposite.
  const int32_t born = D::day(10, 5, 1955), seventieth = D::day(10, 5, 2025);
  struct Case {
    const char* what;
    int32_t birth, asAt;
    bool older;
    int32_t years;
    bool listed;
  } cases[] = {
      {"older, on the 70th birthday", born, seventieth, true, 70, true},
      {"younger, on the 70th birthday", born, seventieth, false, 70, false},
      {"older, the day before", born, seventieth - 1, true, 70, false},
      {"younger, the day before", born, seventieth - 1, false, 70, true},
      {"born after the as-at date, younger", D::day(1, 1, 2030), seventieth, false, 70, false},
      {"born after the as-at date, older 0", D::day(1, 1, 2030), seventieth, true, 0, false},
      {"younger than 0: nobody", born, seventieth, false, 0, false},
      {"older than 0: everybody born", seventieth, seventieth, true, 0, true},
      {"29 February, 28/2 of the 70th year", D::day(29, 2, 1956), D::day(28, 2, 2026), true, 70, false},
      {"29 February, 1/3 of the 70th year", D::day(29, 2, 1956), D::day(1, 3, 2026), true, 70, true},
  };
  for (const Case& c : cases) {
    // Every case uses the role "Director", so the role never decides the result here.
    AgeCriteria k{c.asAt, c.years, c.older, false, true};
    EXPECT_EQ(ageListed(k, c.birth, "Director"), c.listed) << c.what;
  }
  AgeCriteria blank{seventieth, 70, true, false, false};
  // A blank birth date (0) is listed only when includeBlank is set, and then for "older" and for
  // "younger" alike.
  EXPECT_FALSE(ageListed(blank, 0, "Director")) << "blank date without the box";
  blank.includeBlank = true;
  EXPECT_TRUE(ageListed(blank, 0, "Director")) << "blank date with the box, older";
  blank.older = false;
  EXPECT_TRUE(ageListed(blank, 0, "Director")) << "blank date with the box, younger";
  // With the last field off, only the exact role "Company Secretary" is left out.
  EXPECT_FALSE(ageListed(blank, 0, "Company Secretary")) << "secretaries left out";
  EXPECT_TRUE(ageListed(blank, 0, "Corporate Secretary")) << "only \"Company Secretary\" is a secretary here";

  EXPECT_EQ(ageText(born, seventieth), "70 years");
  EXPECT_EQ(ageText(born, seventieth - 1), "69 years");
  EXPECT_EQ(ageText(0, seventieth), "????");
  EXPECT_EQ(ageText(D::day(1, 1, 2030), seventieth), "????");
  EXPECT_EQ(ageText(D::day(29, 2, 1956), D::day(28, 2, 2026)), "69 years");
}

class AgeReportTest : public PeopleReportsTest {
 protected:
  // Runs the report, fills in the criteria and presses OK (or Cancel).
  void run(const std::string& asAt, const std::string& choice, int years, bool blank, bool sec,
           bool cancel = false) {
    namespace agec = tq::age_criteria;
    // The report runs on its own thread, and settle waits for its criteria window.
    rt::ui::TestDriver ui;
    rt::start([](const rt::ThreadParameters&) { tq::PRINTAGEEXCEPTION(); });
    ui.settle();
    int w = ui.window(agec::kTitle);
    // This is an EXPECT rather than an ASSERT, so a wrong starting value still lets the run go on.
    EXPECT_EQ(ui.read(w, agec::YEARS), "16") << "the window starts at 16";
    ui.type(w, agec::AS_AT, asAt);
    ui.chooseValue(w, agec::OLDER_YOUNGER, choice);
    ui.type(w, agec::YEARS, std::to_string(years));
    ui.check(w, agec::INCLUDE_BLANK, blank);
    ui.check(w, agec::INCLUDE_SEC, sec);
    ui.press(w, cancel ? agec::CANCEL_BUTTON : agec::OK_BUTTON);
    ui.settle();
    // shown is cleared on each run. It collects every message as "title: text" and answers each
    // with OK, and the final settle lets the report finish after those answers.
    shown.clear();
    for (const auto& m : ui.pendingMessages()) {
      shown.push_back(m.title + ": " + m.text);
      ui.answer(m.text, rt::BUTTON_OK);
    }
    ui.settle();
  }
  std::vector<std::string> shown;
};

TEST_F(AgeReportTest, OlderThanSeventyAcrossTheListsCompanies) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.PRESENTER_ID = 1; });
  addCompany(8, "OTHER PRESENTER LTD", [] { COM.PRESENTER_ID = 2; });
  addCompany(9, "ARCHIVED LTD", [] { COM.PRESENTER_ID = 1, COM.ARCHIVE_FLAG = 1; });
  addPersonWith(1, "Mr", "Old", "Oak", [] { PER.DATE_BIRTH = D::day(10, 5, 1955); });
  addPersonWith(2, "Ms", "Young", "Yew", [] { PER.DATE_BIRTH = D::day(11, 5, 1955); });
  addPersonWith(3, "", "Blank", "Birch");
  addAppointment(1, 1, "Director");
  addAppointment(2, 1, "Company Secretary");
  addAppointment(3, 1, "Director", 0, 0, 8);
  addAppointment(4, 1, "Director", 0, 0, 9);
  addAppointment(5, 2, "Director");
  addAppointment(6, 3, "Director");
  addAppointment(7, 1, "Director", 0, D::day(1, 1, 2030));  // left in the future: still never listed
  // Only presenter 1's companies are selected. This keeps out company 8, and company 9 is kept out
  // because it is archived.
  tq::ALL_PRESENTERS = 0;
  tq::PRESENTER_SELECTED_ID = 1;
  run("10/05/2025", "Older than", 70, true, false);
  ASSERT_EQ(filed.size(), 1u) << ::testing::PrintToString(shown);
  std::string text = filedText();
  // The heading prints the date without leading zeros, even though "10/05/2025" was typed.
  EXPECT_NE(text.find("Age as at 10/5/2025"), std::string::npos) << text;
  EXPECT_NE(text.find("Mr Old Oak"), std::string::npos);
  EXPECT_NE(text.find("70 years"), std::string::npos);
  // Person 2 was born one day after person 1, so she is still 69 on the as-at date.
  EXPECT_EQ(text.find("Young"), std::string::npos) << "turns 70 the day after";
  EXPECT_NE(text.find("Blank Birch"), std::string::npos) << "blank dates included";
  EXPECT_NE(text.find("????"), std::string::npos);
  EXPECT_EQ(text.find("Company Secretary"), std::string::npos) << "secretaries left out";
  EXPECT_EQ(text.find("OTHER PRESENTER"), std::string::npos) << "another presenter's company";
  EXPECT_EQ(text.find("ARCHIVED"), std::string::npos) << "archived companies hidden";
  // The filed report is not attached to any company.
  EXPECT_EQ(filed[0].against.company, 0) << "no company attached";
}

TEST_F(AgeReportTest, NothingSelectedOrCancelledSaysNothingToPrint) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addPersonWith(1, "Mr", "Old", "Oak", [] { PER.DATE_BIRTH = D::day(10, 5, 1955); });
  addAppointment(1, 1, "Director");
  const std::vector<std::string> nothing{"Nothing to Print: There was no information to print for this report."};
  // No one is younger than 16, and cancelling the criteria gives the same single message. shown
  // must match it exactly, with no other message.
  run("10/05/2025", "Younger than", 16, false, false);
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(shown, nothing);
  run("10/05/2025", "Older than", 16, false, false, true);
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(shown, nothing) << "cancelled criteria";
}

}  // namespace
