// The e-filing log list: date range, company, presenter and manager
// selection, envelope-0 rows, hidden rows, the status filters and the totals.
#include <gtest/gtest.h>

#include <regex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "efiling_fixture.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"

namespace {

// D1 and D3 are the range ends used by most runs; an entry dated D3 + 1 falls just outside.
const int32_t D1 = rt::makeDate(2, 3, 2026), D2 = rt::makeDate(10, 3, 2026), D3 = rt::makeDate(31, 3, 2026);

// Two companies with different presenters and manager references, and seven instructions tagged
// memo-1 to memo-7, so the printed order can be read back as a string of digits.
class EfLogListTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    addPresenter(1, "Pres A");
    addPresenter(2, "Pres B");
    addCompany(1, "Alpha Ltd", [] {
      COM.PRESENTER_ID = 1;
      // Stored in lower case here and upper case for the other company; the manager case in the
      // test expects capitals to match it.
      COM.T3 = "mgr1";
    });
    addCompany(2, "Beta Ltd", [] {
      COM.PRESENTER_ID = 2;
      COM.T3 = "MGR2";
    });
    // Returns an edit lambda capturing by value, as it runs later inside addInstruction.
    auto memo = [](int n, const char* form = "363a", bool hidden = false) {
      return [=] {
        EFL.USERMEMO = "memo-" + std::to_string(n);
        EFL.FORMNUMBER = form;
        EFL.HIDDEN = hidden ? 1 : 0;
      };
    };
    addInstruction(1, 1, 101, "Accepted", D1, memo(1));
    addInstruction(2, 1, 102, "Submitted", D2, memo(2, "AR01"));
    addInstruction(3, 2, 0, "Awaiting Authority", D2, memo(3));
    addInstruction(4, 2, 0, "Received", D2, memo(4));  // an "other" e-mail received
    addInstruction(5, 1, 0, "Consentry not sent", D3, memo(5));
    // One day after D3, so any range ending at D3 leaves it out.
    addInstruction(6, 1, 103, "Accepted", D3 + 1, memo(6));
    // Hidden, so it is expected only when showHidden is set.
    addInstruction(7, 1, 104, "Rejected", D2, memo(7, "363a", true));
    tq::COID = "1";
  }
  // The memo markers listed, in print order.
  // Entries print by date and time created, then envelope.
  std::string listed() {
    // Each match keeps the single digit after "memo-"; one digit is enough as the markers run from
    // 1 to 7.
    std::string text = lastText(), out;
    std::regex re("memo-(\\d)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
      out += (*it)[1].str();
    return out;
  }
};

TEST_F(EfLogListTest, FiltersAndSelections) {
  struct Case {
    const char* filter;
    int32_t companyId;
    uint8_t showAll, showHidden;
    bool allPresenters;
    const char* presenter;
    bool allManagers;
    const char* manager;
    const char* expected;  // memo markers printed; "" = no PDF
  } cases[] = {
      {"All", 0, 0, 0, true, "", true, "", "1325"},        // ToDate inclusive; 6 is after it; 4 never; 7 hidden
      {"All", 0, 0, 1, true, "", true, "", "13275"},       // hidden entries shown
      {"Other", 0, 0, 0, true, "", true, "", "5"},         // only "Consentry not sent" with envelope 0
      {"Submitted", 0, 0, 0, true, "", true, "", "2"},
      {"Awaiting Authority", 0, 0, 0, true, "", true, "", "3"},
      {"Accepted", 2, 0, 0, true, "", true, "", ""},       // nothing: no report
      {"All", 2, 0, 0, false, "Pres A", true, "", "3"},    // one company whatever the selection
      {"All", 2, 1, 0, false, "Pres A", true, "", "1325"}, // others added by presenter
      {"All", 2, 1, 0, false, "Pres B", true, "", "3"},
      {"All", 0, 0, 0, true, "", false, "MGR1", "125"},    // manager compared in capitals
      {"ManuallyCreated", 0, 0, 0, true, "", true, "", ""},
  };
  // The selection globals carry over between cases, so each case sets all of them before the run.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " company " + std::to_string(c.companyId));
    // Cleared per case so the size check counts only this run's hand-over.
    handed.clear();
    GLO::FILTER_TYPE = c.filter;
    tq::ALL_PRESENTERS = c.allPresenters;
    tq::PRESENTER_SELECTED = c.presenter;
    tq::ALLMANAGERS = c.allManagers;
    tq::MANAGERREF = c.manager;
    tq::EF_PRINT_EFLOG(c.companyId, c.showAll, c.showHidden, D1, D3);
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(handed.empty());
      continue;
    }
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(listed(), c.expected);
    // Every printed case hands over under company 1, the COID from SetUp, even when the case
    // selects company 2.
    EXPECT_EQ(handed[0].companyId, 1);
    EXPECT_EQ(handed[0].defaultNoSave, 1);
  }
  EXPECT_TRUE(messages().empty()) << "no message when nothing passes";
}

// Instruction 2 is the AR01 among the four listed, so three annual returns remain.
TEST_F(EfLogListTest, TitleAndTotals) {
  GLO::FILTER_TYPE = "All";
  tq::EF_PRINT_EFLOG(0, 0, 0, D1, D3);
  std::string text = lastText();
  EXPECT_NE(text.find("\"All\" entries"), std::string::npos) << text;
  EXPECT_NE(text.find("Excludes \"Other\" Emails received"), std::string::npos);
  EXPECT_NE(text.find("All Managers"), std::string::npos);
  EXPECT_NE(text.find("All Presenters"), std::string::npos);
  // Four entries, one of them an AR01.
  EXPECT_TRUE(std::regex_search(text, std::regex("Total Entries:\\s+4\\b"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("Total Annual Returns:\\s+3\\b"))) << text;
  // Envelope 101 of instruction 1 is expected padded to 000101.
  EXPECT_NE(text.find("000101"), std::string::npos) << "envelope in six digits";

  // Presenter A with the Submitted filter leaves only instruction 2, the AR01, so one entry and no
  // annual returns.
  GLO::FILTER_TYPE = "Submitted";
  tq::PRESENTER_SELECTED = "Pres A";
  tq::ALL_PRESENTERS = 0;
  tq::EF_PRINT_EFLOG(0, 0, 0, D1, D3);
  text = lastText();
  EXPECT_NE(text.find("\"Submitted - awaiting response\" entries"), std::string::npos) << text;
  EXPECT_NE(text.find("Presenter: Pres A"), std::string::npos);
  EXPECT_TRUE(std::regex_search(text, std::regex("Total Entries:\\s+1\\b")));
  EXPECT_TRUE(std::regex_search(text, std::regex("Total Annual Returns:\\s+0\\b")));
}

TEST_F(EfLogListTest, OlderListByEnvelope) {
  GLO::FILTER_TYPE = "Accepted";
  GLO::FILTER_COID = 0;
  // Reads its filter from the GLO globals; instruction 6, dated after D3, is listed, so this list
  // takes no date range here.
  tq::PRINT_EFLOG();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(listed(), "16");  // envelope order, envelope 0 never
  // The older list hands over with defaultNoSave 0, unlike EF_PRINT_EFLOG.
  EXPECT_EQ(handed[0].defaultNoSave, 0);

  // Company 2 has no Accepted entry, so this run prints nothing and shows the message instead.
  GLO::FILTER_COID = 2;
  handed.clear();
  tq::PRINT_EFLOG();
  EXPECT_TRUE(handed.empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "No Report Information: There is no information for this report - nothing will be printed");
}

}  // namespace
