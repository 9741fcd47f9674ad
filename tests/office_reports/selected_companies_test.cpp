// The selected company list: its criteria (name and reference ranges, dates,
// share transactions, two ranges at once), the criteria text, an empty list
// without the no-data message, and the criteria window's OK, Cancel and close.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "office_fixture.h"
#include "reports/office/selected_companies.h"
#include "reports/office/selected_companies_rules.h"
#include "reports/office/selection_screen.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

using tq::office::textInRange;

// Both sides are upper-cased, and the shorter is padded with blanks. "BAKER LTD" against to "b"
// compares as "BAKER LTD" against "B" followed by blanks, and 'A' sorts after a blank, so it falls
// outside. "C" in "b".."a" fails because no value can be after "b" and before "a".
TEST(SelectionCriteria, TextRangesCompareUpperCaseWithTheShorterPadded) {
  struct Case {
    const char *value, *from, *to;
    bool in;
  } cases[] = {
      {"B", "a", "b", true},            // the name B is in a to b
      {"BAKER LTD", "a", "b", false},   // sorts after B padded with blanks
      {"ALPHA LTD", "a", "b", true},
      {"acme", "A", "B", true},
      {"100", "100", "100", true},      // reference 100 to 100: exactly 100
      {"1000", "100", "100", false},
      {"10", "100", "100", false},
      {"100  ", "100", "100", true},    // trailing blanks aside
      {"C", "b", "a", false},           // from after to selects nothing
  };
  for (const Case& c : cases) EXPECT_EQ(textInRange(c.value, c.from, c.to), c.in) << c.value << " in " << c.from << ".." << c.to;
}

// The candidate's third field is its next-accounts date, 31 March 2025. Both range ends count as
// inside. The movement criterion is decided only by the callback passed in.
TEST(SelectionCriteria, DatesInclusiveMovementsAndTwoRangesBothMet) {
  tq::office::Criteria c;
  tq::office::CandidateCompany co{"100", "B", rt::makeDate(31, 3, 2025), rt::makeDate(1, 1, 2025), 0};
  auto noMovement = [](int32_t, int32_t) { return false; };
  c.acFileDate = true;
  c.frAcFile = rt::makeDate(1, 1, 2025);
  c.toAcFile = rt::makeDate(31, 3, 2025);
  EXPECT_TRUE(meetsCriteria(c, co, noMovement)) << "the to date is included";
  co.nextAccounts = c.frAcFile;
  EXPECT_TRUE(meetsCriteria(c, co, noMovement)) << "the from date is included";
  co.nextAccounts = c.toAcFile + 1;
  EXPECT_FALSE(meetsCriteria(c, co, noMovement));
  co.nextAccounts = c.toAcFile;
  c.name = true;
  c.frName = "a";
  c.toName = "b";
  EXPECT_TRUE(meetsCriteria(c, co, noMovement)) << "both ranges met";
  c.toName = "a";
  EXPECT_FALSE(meetsCriteria(c, co, noMovement)) << "only the date range met";
  // Clears every tick and range before testing movements alone.
  c = {};
  c.movementDate = true;
  EXPECT_FALSE(meetsCriteria(c, co, noMovement));
  EXPECT_TRUE(meetsCriteria(c, co, [](int32_t, int32_t) { return true; }));
}

// No tick gives "All Companies". Each ticked criterion gives its own line, the lines are joined by
// CR LF, and dates print as dd/mm/yyyy.
TEST(SelectionCriteria, TextOfTheTickedCriteria) {
  tq::office::Criteria c;
  EXPECT_EQ(selectionString(c), "All Companies");
  c.clientRef = true;
  c.frClientRef = "100";
  c.toClientRef = "199";
  c.movementDate = true;
  c.frTrans = rt::makeDate(1, 1, 2025);
  c.toTrans = rt::makeDate(31, 3, 2025);
  EXPECT_EQ(selectionString(c),
            "Client reference between \"100\" and \"199\"\r\n"
            "Companies with share transactions between 01/01/2025 and 31/03/2025");
}

// Companies 1, 2 and 5 have reference "100", company 3 has "1000" and is dormant, and company 4
// has "20". Company 5 is archived.
class SelectedListTest : public OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    addCompany(1, "B", [] { COM.CLIENTREF = "100"; });
    addCompany(2, "BAKER LTD", [] { COM.CLIENTREF = "100"; });
    addCompany(3, "ALPHA LTD", [] {
      COM.CLIENTREF = "1000";
      COM.DORMANT_FLAG = 1;
    });
    addCompany(4, "CEDAR LTD", [] { COM.CLIENTREF = "20"; });
    addCompany(5, "ARCHIVED LTD", [] {
      COM.CLIENTREF = "100";
      COM.ARCHIVE_FLAG = 1;
    });
    rt::TableUse use(MOVEMENTS);
    // Each movement is stored with its company id, date and a member id built from the company id
    // (company 1 gets "1C1").
    auto move = [](int32_t company, int32_t date) {
      MOVEMENTS.clear();
      MOV.COMPANYID = company;
      MOV.DATE = date;
      MOV.MEMBE_COMPANYRID = "1C" + std::to_string(company);
      ASSERT_EQ(MOVEMENTS.add(), 0) << MOVEMENTS.errorText();
    };
    // Within 1 January to 31 March, only companies 2 and 4 have movements, each on a boundary day.
    move(1, rt::makeDate(31, 12, 2024));  // before the period
    move(1, rt::makeDate(1, 4, 2025));    // after it
    move(2, rt::makeDate(1, 1, 2025));    // on its first day
    move(4, rt::makeDate(31, 3, 2025));   // on its last day
  }
  // handed is cleared first, so lastText is "" unless this print handed over a PDF.
  std::string listed() {
    handed.clear();
    tq::office::printSelectedCompanies();
    return lastText();
  }
};

// "B\n" finds the company named B at the end of its line, so it cannot match inside "BAKER LTD".
// The dormant ALPHA LTD is expected with no tick, while ARCHIVED LTD appears only with ARCH set.
TEST_F(SelectedListTest, CriteriaTable) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<std::string> in, out;
  } cases[] = {
      {"no box ticked", [] {}, {"ALPHA LTD", "B\n", "BAKER LTD", "CEDAR LTD"}, {"ARCHIVED"}},
      {"names a to b",
       [] {
         tq::SELECT_CONAME = 1;
         tq::FR_NAME = "a";
         tq::TO_NAME = "b";
       },
       {"ALPHA LTD", "B\n"}, {"BAKER LTD", "CEDAR"}},
      {"reference 100 to 100",
       [] {
         tq::SELECT_CLIENTREF = 1;
         tq::FR_CLREF = "100";
         tq::TO_CLREF = "100";
       },
       {"B\n", "BAKER LTD"}, {"ALPHA", "CEDAR", "ARCHIVED"}},
      {"share transactions 1 January to 31 March",
       [] {
         tq::SELECT_MOVEMENT_DATE = 1;
         tq::FR_TRANSDATE = rt::makeDate(1, 1, 2025);
         tq::TO_TRANSDATE = rt::makeDate(31, 3, 2025);
       },
       {"BAKER LTD", "CEDAR LTD"}, {"ALPHA", "B\n"}},
      {"both ranges met",
       [] {
         tq::SELECT_CLIENTREF = 1;
         tq::FR_CLREF = "100";
         tq::TO_CLREF = "100";
         tq::SELECT_CONAME = 1;
         tq::FR_NAME = "a";
         tq::TO_NAME = "b";
       },
       {"B\n"}, {"BAKER", "ALPHA", "CEDAR"}},
      {"hidden tested only with ARCH 1",
       [] {
         tq::ARCH = 1;
         tq::SELECT_CLIENTREF = 1;
         tq::FR_CLREF = "100";
         tq::TO_CLREF = "100";
       },
       {"ARCHIVED LTD", "B\n", "BAKER LTD", "Including Hidden Companies"}, {"ALPHA"}},
  };
  // Globals are reset before each case, so one case's ticks do not carry into the next.
  for (const Case& c : cases) {
    resetGlobals();
    c.set();
    std::string text = listed();
    ASSERT_FALSE(text.empty()) << c.what;
    // Names are searched from the first "Accounts", so the criteria text in the headings cannot
    // satisfy them. The hidden-companies line is a heading and is searched from the start.
    size_t body = text.find("Accounts");  // below the headings
    for (const auto& n : c.in) EXPECT_NE(text.find(n, n == "Including Hidden Companies" ? 0 : body), std::string::npos) << c.what << ": " << n << "\n" << text;
    for (const auto& n : c.out) EXPECT_EQ(text.find(n, body), std::string::npos) << c.what << ": " << n << "\n" << text;
  }
}

// Z to A selects no company, yet the list prints with its title and criteria text and shows no
// message.
TEST_F(SelectedListTest, FromAfterToGivesAnEmptyListWithoutTheMessage) {
  tq::SELECT_CONAME = 1;
  tq::FR_NAME = "Z";
  tq::TO_NAME = "A";
  std::string text = listed();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_NE(text.find("Selected Alphabetical List of Companies"), std::string::npos);
  EXPECT_NE(text.find("Company name between \"Z\" and \"A\""), std::string::npos) << text;
  EXPECT_EQ(text.find("LTD"), std::string::npos) << text;
  EXPECT_TRUE(messages().empty());
}

// With the manager filter set to NOBODY, no company is eligible, and the result is the message
// with no PDF. An empty selection from the criteria, by contrast, still prints.
TEST_F(SelectedListTest, NoCompanyInTheSelectionGivesTheMessage) {
  tq::ALLMANAGERS = 0;
  tq::MANAGERREF = "NOBODY";
  listed();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

// OK leaves CANCELFLAG at "N", while Cancel and the close box give "Y". In every case the ticks
// and values entered stay in the globals.
TEST_F(SelectedListTest, CriteriaWindowOkCancelAndCloseBox) {
  namespace selscr = tq::selection_screen;
  rt::ui::TestDriver ui;
  struct Case {
    const char* what;
    int how;  // 0 OK, 1 Cancel, 2 close box
    const char* flag;
  } cases[] = {{"OK", 0, "N"}, {"Cancel", 1, "Y"}, {"close box", 2, "Y"}};
  for (const Case& c : cases) {
    tq::CANCELFLAG = "";
    rt::start([](const rt::ThreadParameters&) { tq::SELECTIONSCREEN(); });
    ui.settle();
    int w = ui.window("Report Criteria");
    // Range fields are addressed as FROM + n. Each stays disabled until its box, CHECK + n, is
    // ticked.
    EXPECT_FALSE(ui.enabled(w, selscr::FROM + 1)) << "ranges start disabled";
    ui.check(w, selscr::CHECK + 1, true);
    EXPECT_TRUE(ui.enabled(w, selscr::FROM + 1));
    ui.type(w, selscr::FROM + 1, "a");
    ui.check(w, selscr::CHECK + 2, true);
    ui.type(w, selscr::FROM + 2, "31/03/2025");
    if (c.how == 0) ui.press(w, selscr::OK_BUTTON);
    if (c.how == 1) ui.press(w, selscr::CANCEL_BUTTON);
    if (c.how == 2) ui.closeWindow(w);
    ui.settle();
    EXPECT_FALSE(ui.hasWindow("Report Criteria")) << c.what;
    EXPECT_EQ(tq::CANCELFLAG.clip(), c.flag) << c.what;
    EXPECT_EQ(tq::SELECT_CONAME, 1);
    EXPECT_EQ(tq::FR_NAME.clip(), "a");
    // Box 2's from field sets the accounts filing from date.
    EXPECT_EQ(tq::FR_ACCFILEDATE, rt::makeDate(31, 3, 2025));
    // The loop does not call resetGlobals, so the two ticked boxes are cleared here for the next
    // case.
    tq::SELECT_CONAME = tq::SELECT_ACFILEDATE = 0;
  }
}

}  // namespace
