// The company sort extract and the action report: sort texts, the rows they
// give (empty dates first, equal texts by name, reverse order), the columns
// the action filter chooses, comments, and the no-data message.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reportsort.h"
#include "office_fixture.h"
#include "reports/office/action_report.h"
#include "reports/office/action_report_rules.h"
#include "reports/office/report_sort.h"
#include "reports/office/report_sort_rules.h"
#include "runtime/core/date.h"
#include "functions/messages/INFOMESSAGE.h"
#include "reports/office/question.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

using tq::office::companySortText;

TEST(SortTexts, DatesAsDayNumbersEmptyAsZeroTextsUnchanged) {
  // c{} zero-initialises every other field, which is why the unset date sort numbers (2, 3, 8 and
  // 19) yield "0".
  COMPANY_RECORD c{};
  c.NAME = "ACME LTD";
  c.CLIENTREF = "C100";
  c.T3 = "JB";
  c.REGNO = "01234567";
  c.TODO = 1;
  c.GROUPNAME = "North";
  c.DATE_LAST_ACS = rt::makeDate(31, 3, 2024);
  c.DATE3 = rt::makeDate(1, 1, 2025);
  struct Case {
    int number;
    std::string text;
  } cases[] = {
      {1, std::to_string(rt::makeDate(31, 3, 2024))},
      {2, "0"},  // no last return: sorts before every date
      {3, "0"},
      {4, "C100"},
      {5, "JB"},
      {6, "01234567"},
      {7, "1"},
      {10, std::to_string(rt::makeDate(1, 1, 2025))},
      {8, "0"},
      {18, "North"},
      {19, "0"},
      {20, "ACME LTD"},
  };
  // Each sort number is checked on its own, and a failure prints the number.
  for (const Case& k : cases) EXPECT_EQ(companySortText(k.number, c), k.text) << k.number;
  // Dates at both ends of a wide range must give day numbers with the same count of digits, or
  // text order would not match date order.
  EXPECT_EQ(std::to_string(rt::makeDate(1, 1, 1900)).size(), std::to_string(rt::makeDate(1, 1, 2074)).size())
      << "real dates sort as text because their day numbers have as many digits";
}

TEST(ActionColumns, ChosenByFilterAnswerAndSort) {
  using namespace tq::office;
  // Ten labels with only the first five given; the rest and index 3 are empty strings.
  std::array<std::string, 10> labels{"Bank Letter", "VAT Return", "Audit", "", "Insurance"};
  // Turns the column numbers chosen for a filter, an all flag and a sort into their headings; the
  // sort description comes from the same labels.
  auto headings = [&](const ActionFilter& f, bool all, int sort) {
    std::vector<std::string> out;
    for (int c : shownActionColumns(f, all, actionSortDescription(sort, labels), labels))
      out.push_back(actionColumnHeading(c, labels));
    return out;
  };
  ActionFilter nextAr;
  nextAr.andOr = "AND";
  nextAr.nextAr = true;
  ActionFilter userDates;
  userDates.andOr = "OR";
  // userDate indices 1 and 4 pick labels[1] "VAT Return" and labels[4] "Insurance", which are the
  // columns the sort-20 case expects.
  userDates.userDate[1] = userDates.userDate[4] = true;
  ActionFilter lastAcs;
  lastAcs.andOr = "ANY";
  lastAcs.lastAcs = true;
  struct Case {
    const char* what;
    ActionFilter f;
    bool all;
    int sort;
    std::vector<std::string> columns;
  } cases[] = {
      {"next return, by client ref.", nextAr, false, 4, {"Last A/R To", "Next A/R Due"}},
      {"next return, by manager", nextAr, false, 5, {"Last A/R To", "Next A/R Due", "Manager"}},
      {"user dates 2 and 5", userDates, false, 20, {"VAT Return", "Insurance"}},
      {"user dates, sorted by user date 3", userDates, false, 10, {"VAT Return", "Audit", "Insurance"}},
      {"last accounts", lastAcs, false, 20, {"Last A/cs To", "Next A/cs Due", "Year End"}},
      {"sorted by next accounts only", ActionFilter{"AND"}, false, 3, {"Next A/cs Due"}},
  };
  // Sorting adds its own column: sort 5 adds Manager, and sort 10 adds the user date at labels[2],
  // "Audit", between the filtered ones.
  for (const Case& c : cases) EXPECT_EQ(headings(c.f, c.all, c.sort), c.columns) << c.what;
  EXPECT_EQ(headings(nextAr, true, 20).size(), 17u) << "all columns";
  // These are checked only at neighbouring sort numbers: 7 and 8 for two-line detail, and 3 and 4
  // for comments on their own line.
  EXPECT_FALSE(twoLineDetail(7));
  EXPECT_TRUE(twoLineDetail(8));
  EXPECT_FALSE(commentsOnOwnLine(3));
  EXPECT_TRUE(commentsOnOwnLine(4));
  // Sort 10 is described by its user label, labels[2]; sort 19 is described by a fixed heading.
  EXPECT_EQ(actionSortDescription(10, labels), "By Audit");
  EXPECT_EQ(actionSortDescription(19, labels), "By Next A/R Due");
}

class ActionReportTest : public OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    // Each table is opened with the flag set and closed again before any row is added.
    for (rt::Table* t : std::initializer_list<rt::Table*>{&EF_LOG_HEADER, &FILINGACTION, &MINWIZ}) {
      rt::openTable(*t, true);
      t->close();
    }
    {
      rt::TableUse m(MINWIZ);
      MINWIZ.clear();
      // The single MINWIZ row supplies the labels used for user dates 1 and 2 in the report
      // headings.
      MINWIZ.DCOMAB1 = "Bank Letter";
      MINWIZ.DCOMAB2 = "VAT Return";
      // add returns 0 on success, and the fixture stops if the row is not stored.
      ASSERT_EQ(MINWIZ.add(), 0);
    }
    addCompany(1, "CHARLIE LTD", [] {
      COM.CLIENTREF = "200";
      COM.DATE_LAST_ACS = rt::makeDate(31, 3, 2024);
      COM.NEXTARDUEDATE = rt::makeDate(14, 7, 2025);
      COM.DCOM_NEXTAR = "Chase the client";
      COM.DCOM_YE = "Accounts with the auditor";
      COM.TODO = 1;
    });
    addCompany(2, "ALPHA LTD", [] {
      COM.CLIENTREF = "100";
      COM.DATE_LAST_ACS = rt::makeDate(30, 6, 2023);
      COM.BANK_LETTERFLAG = 1;
    });
    // BRAVO shares ALPHA's client reference, so ties between equal sort texts are exercised; it
    // also has no accounts date.
    addCompany(3, "BRAVO LTD", [] { COM.CLIENTREF = "100"; });  // no accounts date
    // Archived, so it appears only when ARCH is 1.
    addCompany(4, "HIDDEN LTD", [] { COM.ARCHIVE_FLAG = 1; });
  }
  // The rows the extract leaves, in key order, as names.
  std::vector<std::string> extracted(int sortNumber) {
    // Both tables stay open for the extract and the read-back; the sort number is passed to the
    // extract as text.
    rt::TableUse s(REPORTSORT), c(COMPANY);
    tq::EXTRACTCOMPANYSORT(std::to_string(sortNumber));
    std::vector<std::string> names;
    // The rows are read by the sort-order key, so the names come out in the order the extract gave
    // them.
    REPORTSORT.set(REPORTSORT_RECORD::BYSORTORDER);
    while (REPORTSORT.next() == 0) names.push_back(RSRT.NAME.clip());
    return names;
  }
};

// With sort 1, BRAVO's empty date ("0") comes first and the other two follow in date order. With
// sort 4, ALPHA and BRAVO tie on "100" and are ordered by name, ahead of CHARLIE's "200".
TEST_F(ActionReportTest, ExtractKeepsTheFilteredCompaniesInSortOrder) {
  struct Case {
    int sort;
    std::vector<std::string> rows;
  } cases[] = {
      {1, {"BRAVO LTD", "ALPHA LTD", "CHARLIE LTD"}},  // date 0 first
      {4, {"ALPHA LTD", "BRAVO LTD", "CHARLIE LTD"}},  // equal references by name
      {20, {"ALPHA LTD", "BRAVO LTD", "CHARLIE LTD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(extracted(c.sort), c.rows) << c.sort;
  tq::ARCH = 1;
  // ARCH 1 brings in HIDDEN LTD, giving 4 rows.
  EXPECT_EQ(extracted(20).size(), 4u) << "hidden companies with ARCH";
  tq::ARCH = 0;
  // Run again with ARCH 0, the extract gives 3 rows, so rows from the run before do not stay in
  // the table.
  EXPECT_EQ(extracted(20).size(), 3u) << "a second run leaves only its own rows";
}

TEST_F(ActionReportTest, AllFilterPrintsSeventeenColumnsOnTwoLinesInReverse) {
  // The test expects every column, reverse order and inline date comments from this call.
  tq::office::printActionReport(4, true, false, true);
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  // The single handed-over output carries defaultNoSave 1.
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  std::string text = lastText();
  for (const char* h : {"Action List", "By Client Ref.", "In Reverse Order", "3 entries", "Company Name", "Last A/cs To",
                        "Next A/R Due", "Year End", "Manager", "Group Name", "Bank Letter", "VAT Return",
                        "Next A/R note: Chase the client", "Bank Letter Required"})
    EXPECT_NE(text.find(h), std::string::npos) << h << "\n" << text;
  // Reverse order of sort text, and within equal texts reverse order of name.
  size_t c = text.find("CHARLIE LTD"), b = text.find("BRAVO LTD"), a = text.find("ALPHA LTD");
  // CHARLIE (reference "200") comes before BRAVO and ALPHA (both "100"), and the tie is reversed
  // by name, so BRAVO comes before ALPHA.
  EXPECT_TRUE(c < b && b < a) << text;
  // BRAVO has no accounts date, and an empty date prints as "-- -- --".
  EXPECT_NE(text.find("-- -- --"), std::string::npos) << "empty dates";
  EXPECT_NE(text.find("31/03/2024"), std::string::npos);
}

TEST_F(ActionReportTest, AndWithNextReturnGivesTwoColumnsOnOneLine) {
  GLO::ACTIONFILTER_ANDOR = "AND";
  GLO::ACTIONFILTER_NEXTAR = 1;
  // ACTION4 is set alongside the filter globals before the report runs.
  tq::ACTION4 = 400;
  tq::office::printActionReport(4, false, false, true);
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  std::string text = lastText();
  EXPECT_NE(text.find("Last A/R To"), std::string::npos);
  EXPECT_NE(text.find("Next A/R Due"), std::string::npos);
  EXPECT_EQ(text.find("Last A/cs To"), std::string::npos) << text;
  // Cuts out the heading row, from "Company Name" to the end of its line, so the Manager check
  // does not match text elsewhere.
  std::string headings = text.substr(text.find("Company Name"), text.find('\n', text.find("Company Name")) - text.find("Company Name"));
  EXPECT_EQ(headings.find("Manager"), std::string::npos) << headings;
  EXPECT_EQ(text.find("In Reverse Order"), std::string::npos);
  EXPECT_NE(text.find("Chase the client"), std::string::npos) << "inline comment";
  // CHARLIE's year-end comment is left out because the Year End column is not shown with this
  // filter.
  EXPECT_EQ(text.find("Accounts with the auditor"), std::string::npos) << "a comment of a column not shown";
}

TEST_F(ActionReportTest, CommentsLeftOutWhenNotWanted) {
  // Comments are expected to be absent with this combination of arguments.
  tq::office::printActionReport(20, false, true, false);
  EXPECT_EQ(lastText().find("Chase the client"), std::string::npos);
}

TEST_F(ActionReportTest, NothingInTheFilterGivesTheMessageAndNoPdf) {
  tq::ALLMANAGERS = 0;
  // With ALLMANAGERS 0 and a manager reference no company has, the filter leaves no rows.
  tq::MANAGERREF = "NOBODY";
  tq::office::printActionReport(20, false, true, false);
  // No output is handed over; only the no-data message is shown.
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

}  // namespace

namespace {

// The procedure as the Company List starts it: the column question, the
// comments question, the sort-order note, then the report.
TEST_F(ActionReportTest, ProcedureAsksItsQuestionsThenPrints) {
  rt::ui::TestDriver ui;
  GLO::ACTIONFILTER_ANDOR = "AND";
  GLO::ACTIONFILTER_NEXTAR = 1;
  tq::ACTION4 = 400;
  // Answers the date-comments question with No before it appears, so no comments are expected in
  // the printed text.
  ui.answerInAdvance(
      "Do you want to include the Date Comments for each company?||NB: Date Comments are user comments that may have "
      "been entered|in the \"Dates & Contacts\" window for a company.",
      rt::BUTTON_NO);
  // The procedure runs on its own thread so that this thread can answer its windows; waitThread
  // must report that it ended.
  int t = rt::start([](const rt::ThreadParameters&) { tq::ACTIONREPORT("20", "1"); });
  ui.settle();
  int q = ui.window("Action Report");
  // Choosing QUESTION_ALL gives all columns, and the test also expects reverse order, as in the
  // direct all-columns test.
  ui.press(q, tq::office::QUESTION_ALL);
  int note = ui.window("Action Report Sort Order");
  // The sort-order note must be dismissed before the report is printed.
  ui.press(note, tq::INFOMESSAGE_OK);
  ui.settle();
  ASSERT_TRUE(rt::waitThread(t));
  ASSERT_EQ(handed.size(), 1u);
  std::string text = lastText();
  EXPECT_NE(text.find("Group Name"), std::string::npos) << "all columns";
  EXPECT_NE(text.find("In Reverse Order"), std::string::npos);
  EXPECT_EQ(text.find("Chase the client"), std::string::npos) << "no comments";
}

}  // namespace
