// The company lists: order, sections, selection of hidden, dormant and
// presenter-less companies, the ® and © marks, the hidden-companies note, the
// year-end list's title, and the no-data message.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "office_fixture.h"
#include "reports/office/company_lists.h"
#include "reports/office/company_lists_rules.h"
#include "reports/office/office_report.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

// The names in `text` in the order given; fails naming the first out of place.
void expectInOrder(const std::string& text, const std::vector<std::string>& names) {
  // Each search starts just after the end of the previous match, so the names must appear in the
  // given order and no text is matched twice. The ASSERT inside this void helper returns only from
  // the helper.
  size_t at = 0;
  for (const std::string& n : names) {
    size_t found = text.find(n, at);
    ASSERT_NE(found, std::string::npos) << n << " missing or out of order in\n" << text;
    at = found + n.size();
  }
}

// The line of `text` holding `needle`.
std::string lineWith(const std::string& text, const std::string& needle) {
  size_t at = text.find(needle);
  // An absent needle gives an empty string.
  if (at == std::string::npos) return {};
  size_t start = text.rfind('\n', at);
  size_t end = text.find('\n', at);
  // The line starts one character after the previous newline, or at 0 on the first line. When
  // there is no following newline, end is npos, and substr then takes the rest of the text.
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

class CompanyListsTest : public OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    // Presenters 1 and 2 give the section names. The companies below cover each case: ACME has the
    // seal and reg office flags, ZED is dormant, HIDDEN is archived, NOPRES has no presenter, and
    // BETA is an ordinary company under presenter 2.
    addPresenter(1, "Alpha Filings");
    addPresenter(2, "Beta Agents");
    addCompany(1, "ACME TRADING LTD", [] {
      COM.PRESENTER_ID = 1;
      COM.COMPANYSEAL = 1;
      COM.REG_OFFICE_FLAG = 1;
      COM.CLIENTREF = "200";
      COM.DATE_LAST_ACS = rt::makeDate(31, 3, 2024);
      COM.DATE_LAST_AR = rt::makeDate(1, 6, 2024);
      COM.N1 = rt::makeDate(31, 12, 2024);
      COM.YEAR_END_DAY = 31;
      COM.YEAR_END_MONTH = "March";
      COM.BANK_LETTERFLAG = 1;
    });
    addCompany(2, "ZED HOLDINGS LTD", [] {
      COM.PRESENTER_ID = 1;
      COM.DORMANT_FLAG = 1;
      COM.CLIENTREF = "100";
      COM.DATE_LAST_AR = rt::makeDate(1, 2, 2023);
      COM.YEAR_END_MONTH = "June";
    });
    addCompany(3, "HIDDEN CO LTD", [] {
      COM.PRESENTER_ID = 2;
      COM.ARCHIVE_FLAG = 1;
      COM.CLIENTREF = "150";
      COM.DATE_LAST_ACS = rt::makeDate(30, 6, 2023);
      COM.YEAR_END_DAY = 30;
      COM.YEAR_END_MONTH = "June";
    });
    addCompany(4, "NOPRES LTD", [] { COM.DATE_LAST_ACS = rt::makeDate(31, 1, 2022); });
    addCompany(5, "BETA SERVICES LTD", [] {
      COM.PRESENTER_ID = 2;
      COM.CLIENTREF = "300";
      COM.YEAR_END_DAY = 5;
      COM.YEAR_END_MONTH = "April";
      COM.DATE_LAST_AR = rt::makeDate(15, 8, 2024);
    });
  }
};

TEST_F(CompanyListsTest, ByPresenterListsSectionsInPresenterOrderWithMarks) {
  tq::PRINT_LIST_COMPANIES();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  // The single output has companyId 0.
  EXPECT_EQ(handed[0].companyId, 0);
  std::string text = lastText();
  // The presenter-less company comes first under a blank section, then the presenters by identifier.
  expectInOrder(text, {"For ALL presenters", "List of Companies by Presenter", "For ALL managers", "Registration No.",
                       "NOPRES LTD", "Alpha Filings", "ACME TRADING LTD", "ZED HOLDINGS LTD", "Beta Agents",
                       "BETA SERVICES LTD"});
  // HIDDEN CO LTD is archived and ARCH is not set here, so it is absent and the archived note is
  // not printed.
  EXPECT_EQ(text.find("HIDDEN CO LTD"), std::string::npos);
  EXPECT_EQ(text.find("Including Archived Companies"), std::string::npos);
  std::string acme = lineWith(text, "ACME TRADING LTD");
  // ACME has both flags, so its line starts with the ® and © marks, separated by one space, before
  // the name.
  EXPECT_EQ(acme.rfind("\u00AE \u00A9 ACME", 0), 0u) << acme;  // side by side before the name
  EXPECT_NE(acme.find("10000001"), std::string::npos) << acme;
  // ZED has no seal flag, so its line has no ©.
  EXPECT_EQ(lineWith(text, "ZED HOLDINGS LTD").find("\u00A9"), std::string::npos);
  EXPECT_NE(text.find("\u00AE = Registered Office situated at presenter's address"), std::string::npos);
  EXPECT_NE(text.find("\u00A9 = Company Seal held"), std::string::npos);
  EXPECT_NE(text.find("Page 1"), std::string::npos);
  // The long description joins its two parts with "\r\n".
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "List of all companies:\r\nALL Presenters, ALL Managers");
  EXPECT_NE(tq::PDF_FILEDESCRIPTION.clip().find("List of Companies "), std::string::npos);
}

TEST_F(CompanyListsTest, HiddenCompaniesAndTheirNoteOnlyWithArch) {
  struct Case {
    void (*report)();
    int arch;
    std::vector<std::string> listed, left;
  } cases[] = {
      {tq::PRINT_LIST_COMPANIES, 1, {"ACME TRADING LTD", "Beta Agents", "BETA SERVICES LTD", "HIDDEN CO LTD"}, {}},
      {tq::PRINTDORMANTCOMPANIES, 0, {"ZED HOLDINGS LTD"}, {"ACME TRADING LTD", "NOPRES LTD", "HIDDEN CO LTD"}},
      {tq::PRINTARCHIVEDCOMPANIES, 0, {"Beta Agents", "Registration No.", "HIDDEN CO LTD"},
       {"ACME TRADING LTD", "BETA SERVICES LTD"}},
      {tq::PRINTARCHIVEDCOMPANIES, 1, {"HIDDEN CO LTD"}, {"ACME TRADING LTD"}},
      {tq::PRINT_COMPANIESBYCLIENTREF, 1, {"NOPRES LTD", "ZED HOLDINGS LTD", "HIDDEN CO LTD", "ACME TRADING LTD",
                                           "BETA SERVICES LTD"}, {}},
  };
  for (const Case& c : cases) {
    // Clearing handed lets the size check below count only this case's output.
    handed.clear();
    tq::ARCH = c.arch;
    c.report();
    ASSERT_EQ(handed.size(), 1u);
    std::string text = lastText();
    expectInOrder(text, c.listed);
    for (const auto& n : c.left) EXPECT_EQ(text.find(n), std::string::npos) << n << " in\n" << text;
    // The archived-companies note must appear exactly when ARCH is 1.
    EXPECT_EQ(text.find("Including Archived Companies") != std::string::npos, c.arch == 1) << text;
  }
}

// In date order, BETA and ZED have no accounts date, so they come first, ordered by name; NOPRES
// and ACME follow by ascending date.
TEST_F(CompanyListsTest, OrderedListsPutEmptyDatesFirstByNameAndPrintTheirColumns) {
  tq::PRINT_COMPANIESBYACCDATE();
  std::string text = lastText();
  expectInOrder(text, {"List of Companies by Last Accounts Date", "Dormant", "Flag", "Company Name", "Client Ref.",
                       "BETA SERVICES LTD", "ZED HOLDINGS LTD", "NOPRES LTD", "ACME TRADING LTD"});
  std::string acme = lineWith(text, "ACME TRADING LTD");
  // ACME's line shows both its year end and its last accounts date.
  EXPECT_NE(acme.find("31 March"), std::string::npos) << acme;
  EXPECT_NE(acme.find("31/03/2024"), std::string::npos) << acme;
  // ZED, the dormant company, carries ">>" on its line.
  EXPECT_NE(lineWith(text, "ZED HOLDINGS LTD").find(">>"), std::string::npos);
  // In this list the year-end day is padded with a space, not a zero.
  EXPECT_NE(lineWith(text, "BETA SERVICES LTD").find(" 5 April"), std::string::npos);

  tq::PRINT_COMPANIESBYARDATE();
  // NOPRES has no annual return date, so it leads; the rest follow by ascending return date.
  expectInOrder(lastText(), {"Ann Return", "NOPRES LTD", "ZED HOLDINGS LTD", "ACME TRADING LTD", "BETA SERVICES LTD"});
}

TEST_F(CompanyListsTest, YearEndListForAMonthAndForTheBlankYearEnd) {
  tq::YR_MONTH = "April";
  tq::PRINT_COMPANIESBYYEAREND();
  std::string text = lastText();
  expectInOrder(text, {"List of Companies with a year end in April", "Bank", "Next", "Letter", "A/cs Due",
                       "BETA SERVICES LTD"});
  // Unlike the ordered lists, the year-end list zero-fills the day.
  EXPECT_NE(lineWith(text, "BETA SERVICES LTD").find("05 April"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "List of Companies with a year end in April.");

  tq::YR_MONTH = "March";
  tq::PRINT_COMPANIESBYYEAREND();
  std::string acme = lineWith(lastText(), "ACME TRADING LTD");
  // ACME's bank letter flag shows as "BL", and its N1 date appears on the same line.
  EXPECT_NE(acme.find("BL"), std::string::npos) << acme;
  EXPECT_NE(acme.find("31/12/2024"), std::string::npos) << acme;

  // This special month value selects companies with no year-end month, which leaves only NOPRES.
  tq::YR_MONTH = "** Blank Year End **";
  tq::PRINT_COMPANIESBYYEAREND();
  text = lastText();
  expectInOrder(text, {"List of Companies with a blank year end", "NOPRES LTD"});
  EXPECT_EQ(text.find("ACME"), std::string::npos);
  // After the run, YR_MONTH has been left blank, and the titles use "a blank year end".
  EXPECT_TRUE(tq::YR_MONTH.blank());
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "List of Companies with a blank year end.");
}

TEST_F(CompanyListsTest, NoQualifyingCompanyGivesTheMessageAndNoPdf) {
  tq::ALLMANAGERS = 0;
  tq::MANAGERREF = "NOBODY";
  tq::PRINT_LIST_COMPANIES();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

TEST_F(CompanyListsTest, OnePresenterSelectedDropsCompaniesWithoutOne) {
  // With ALL_PRESENTERS 0, only companies under the named presenter are listed, so the
  // presenter-less company is left out too.
  tq::ALL_PRESENTERS = 0;
  tq::PRESENTER_SELECTED = "Beta Agents";
  tq::PRINT_LIST_COMPANIES();
  std::string text = lastText();
  EXPECT_NE(text.find("BETA SERVICES LTD"), std::string::npos);
  EXPECT_EQ(text.find("NOPRES LTD"), std::string::npos);
  EXPECT_EQ(text.find("ACME"), std::string::npos);
}

TEST(YearEndText, DayBlankOrZeroFilledThenMonth) {
  using tq::office::yearEndText;
  // The day is right-aligned in two places, a space separates it from the month, and a true third
  // argument pads the day with a zero.
  EXPECT_EQ(yearEndText(31, "March"), "31 March");
  EXPECT_EQ(yearEndText(5, "April"), " 5 April");
  EXPECT_EQ(yearEndText(5, "April", true), "05 April");
  // Day 0 gives an empty day part, so only the separating space comes before the month.
  EXPECT_EQ(yearEndText(0, "June"), " June");
  EXPECT_EQ(yearEndText(30, ""), "30 ");
}

}  // namespace

namespace {

// The progress window opens and closes around the run.
TEST_F(CompanyListsTest, ProgressWindowOpensAndClosesAroundTheRun) {
  // The progress-window hook is on, so the run should open a progress window exactly once and
  // close it before it ends.
  tq::office::hooks().progressWindows = true;
  rt::ui::TestDriver ui;
  // The report runs on another thread so that the driver can watch the windows it opens.
  int t = rt::start([](const rt::ThreadParameters&) { tq::PRINT_LIST_COMPANIES(); });
  ui.settle();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(ui.openedCount("Generating Report"), 1u);
  EXPECT_FALSE(ui.hasWindow("Generating Report"));
  EXPECT_EQ(handed.size(), 1u);
}

}  // namespace
