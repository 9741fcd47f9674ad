// The Action Filters window: its captions and lists, the control-state rules,
// "Show All Companies", the description texts it leaves on closing, and the
// effect of the filter it sets on the list's count.
#include <gtest/gtest.h>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/company_list/COUNTCOLISTRECORDS.h"
#include "main/company_list/action_filters.h"
#include "main/company_list/action_filters_rules.h"
#include "main/company_list/date_criteria_load.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::action_filters;
using tq::colist::filterDaysText;

TEST(FilterDaysText, PositiveIsDaysAgoNegativeIsDaysToGoZeroIsNone) {
  struct Case {
    const char* caption;
    int days;
    const char* text;
  };
  const Case cases[] = {
      {"Last A/cs Made Up To", 300, "Last A/cs Made Up To > 300 days ago"},
      {"Next A/cs Due", -30, "Next A/cs Due < 30 days to go"},
      {"Comp. House Data Check problem", 0, "Comp. House Data Check problem"},
      {"", 30, " > 30 days ago"},
      {"Bank Letter   ", 7, "Bank Letter > 7 days ago"},
  };
  for (const auto& c : cases) EXPECT_EQ(filterDaysText(c.caption, c.days), c.text) << c.caption;
}

class ActionFiltersTest : public ColistTest {
 protected:
  void SetUp() override {
    ColistTest::SetUp();
    for (rt::Table* t : std::initializer_list<rt::Table*>{&PRESENTERS, &MINWIZ, &EF_LOG_HEADER, &FILINGACTION}) {
      rt::openTable(*t, true);
      t->close();
    }
    hold({&COMPANY, &ALIAS_COMPANY, &PRESENTERS, &MINWIZ, &MANAGER, &COLISTFLAGS, &EF_LOG_HEADER, &ALIAS_FILINGACTION});
    MINWIZ.clear();
    MINWIZ.DCOMAB1 = "Bank Letter";
    MINWIZ.DRED1 = -30;
    MINWIZ.DRED2 = 30;  // user date 2 has no caption
    MINWIZ.ACTION1 = 300;
    MINWIZ.ACTION2 = 30;
    MINWIZ.ACTION4 = 28;
    ASSERT_EQ(MINWIZ.add(), 0);
    tq::LoadDateCriteria();
    GLO::ACTIONFILTERDESCRIPTION = "";
    GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER = "";
  }
  void TearDown() override {
    for (int t : rt::runningThreads()) EXPECT_TRUE(threadEnds(t, std::chrono::milliseconds(2000)));
    tq::PRESENTER_SELECTED_ID = 0;
    ColistTest::TearDown();
  }
  static void presenter(int32_t id, const char* name) {
    PRESENTERS.clear();
    PRE.ID = id;
    PRE.NAME = name;
    ASSERT_EQ(PRESENTERS.add(), 0);
  }
  static void manager(const char* name) {
    MANAGER.clear();
    MAN.MANAGER = name;
    ASSERT_EQ(MANAGER.add(), 0);
  }
  // Opens the window on a thread of its own, as a list would call it.
  int open(rt::ui::TestDriver& d) {
    thread_ = tq::startProcedure(tq::proc::ActionFilters);
    d.settle();
    return d.window("Action Filters");
  }
  void close(rt::ui::TestDriver& d, int w) {
    d.press(w, OK_BUTTON);
    EXPECT_TRUE(rt::waitThread(thread_));
  }
  static std::string caption(rt::ui::TestDriver& d, int w, int id) { return d.state(w).controls.at(id).decl.text; }
  static std::vector<std::string> choices(rt::ui::TestDriver& d, int w, int id) {
    return d.state(w).controls.at(id).decl.choices;
  }
  int thread_ = 0;
};

TEST_F(ActionFiltersTest, OpensWithThresholdCaptionsListsAndTheDefaultDescriptions) {
  presenter(7, "Beta & Co");
  presenter(3, "Alpha Ltd");
  manager("");
  manager("JOE");
  rt::ui::TestDriver d;
  int w = open(d);
  EXPECT_EQ(caption(d, w, CRITERION + 0), "Last A/cs Made Up To > 300 days ago");
  EXPECT_EQ(caption(d, w, CRITERION + 1), "Next A/cs Due < 30 days to go");
  EXPECT_EQ(caption(d, w, CRITERION + 2), "Last A/R Made Up To");
  EXPECT_EQ(caption(d, w, CRITERION + 3), "Next A/R Due < 28 days to go");
  EXPECT_EQ(caption(d, w, CRITERION + 4), "Marked as \"To Do\"");
  EXPECT_EQ(caption(d, w, CRITERION + 8), "Bank Letter < 30 days to go");
  EXPECT_EQ(caption(d, w, CRITERION + 9), " > 30 days ago");
  EXPECT_EQ(choices(d, w, PRESENTER_LIST), (std::vector<std::string>{"Alpha Ltd", "Beta & Co"}));
  EXPECT_EQ(choices(d, w, MANAGER_LIST), (std::vector<std::string>{"", "JOE"}));
  // All presenters and managers: their lists are locked; "ALL" needs no criterion.
  EXPECT_FALSE(d.enabled(w, PRESENTER_LIST));
  EXPECT_FALSE(d.enabled(w, MANAGER_LIST));
  EXPECT_FALSE(d.enabled(w, MONTH_LIST));
  EXPECT_TRUE(d.enabled(w, OK_BUTTON));
  close(d, w);
  EXPECT_EQ(GLO::ACTIONFILTERDESCRIPTION.clip(), "ALL Companies");
  EXPECT_EQ(GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip(), "ALL Presenters, ALL Managers");
}

TEST_F(ActionFiltersTest, ChoosingAPresenterAndManagerSetsTheSelectionAndItsDescription) {
  presenter(7, "Beta & Co");
  presenter(3, "Alpha Ltd");
  manager("");
  manager("JOE");
  rt::ui::TestDriver d;
  int w = open(d);
  d.check(w, ALL_PRESENTERS_CHECK, false);
  d.check(w, ALL_MANAGERS_CHECK, false);
  EXPECT_TRUE(d.enabled(w, PRESENTER_LIST));
  d.chooseValue(w, PRESENTER_LIST, "Beta & Co");
  d.chooseValue(w, MANAGER_LIST, "JOE");
  d.check(w, HIDDEN_CHECK, true);
  close(d, w);
  EXPECT_EQ(tq::PRESENTER_SELECTED_ID, 7);
  EXPECT_EQ(tq::MANAGERREF.clip(), "JOE");
  EXPECT_EQ(GLO::ACTIONFILTER_ANDOR.clip(), "ALL");
  EXPECT_EQ(GLO::ACTIONFILTERDESCRIPTION_MANAGERPRESENTER.clip(),
            "Presenter: Beta & Co, Manager: JOE, including Hidden Companies");

  // Reopened, the chosen presenter is found again by its number.
  tq::PRESENTER_SELECTED = "";
  w = open(d);
  EXPECT_EQ(d.read(w, PRESENTER_LIST), "Beta & Co");
  // Ticking "All Presenters" again forgets the choice; "Show All Companies" keeps hidden companies.
  d.check(w, ALL_PRESENTERS_CHECK, true);
  EXPECT_TRUE(tq::PRESENTER_SELECTED.blank());
  EXPECT_EQ(tq::PRESENTER_SELECTED_ID, 0);
  d.press(w, SHOW_ALL_BUTTON);
  EXPECT_TRUE(d.hasWindow("Action Filters"));
  EXPECT_EQ(tq::ALLMANAGERS, 1);
  EXPECT_TRUE(tq::MANAGERREF.blank());
  EXPECT_EQ(tq::ARCH, 1);
  close(d, w);
}

TEST_F(ActionFiltersTest, OptionFollowsTheTickedCriteriaAndOkNeedsOneForAnd) {
  rt::ui::TestDriver d;
  int w = open(d);
  EXPECT_FALSE(d.visible(w, CRITERION + 17));  // a user date without caption or threshold: no empty box
  EXPECT_TRUE(d.visible(w, CRITERION + 9));    // one with a threshold shows its days text
  // One criterion ticked while "ALL" is chosen: "OR".
  d.check(w, CRITERION + 4, true);
  EXPECT_EQ(d.read(w, OPTION), "OR");
  // "ANY" ticks all eighteen; unticking one goes back to "OR".
  d.chooseValue(w, OPTION, "ANY");
  for (int i = 0; i < tq::colist::kFilterCriteria; ++i) EXPECT_EQ(d.read(w, CRITERION + i), "1") << i;
  EXPECT_EQ(d.read(w, OPTION), "ANY");
  d.check(w, CRITERION + 7, false);
  EXPECT_EQ(d.read(w, OPTION), "OR");
  // "ALL" unticks them; "AND" with nothing ticked locks "OK" until the year end is ticked.
  d.chooseValue(w, OPTION, "ALL");
  EXPECT_EQ(d.read(w, CRITERION + 0), "0");
  d.chooseValue(w, OPTION, "AND");
  EXPECT_FALSE(d.enabled(w, OK_BUTTON));
  d.check(w, YEAR_END_CHECK, true);
  EXPECT_TRUE(d.enabled(w, OK_BUTTON));
  EXPECT_EQ(d.read(w, OPTION), "AND");
  d.chooseValue(w, MONTH_LIST, "March");
  d.check(w, YEAR_END_CHECK, false);
  EXPECT_TRUE(tq::YR_MONTH.blank());
  EXPECT_FALSE(d.enabled(w, MONTH_LIST));
  d.check(w, YEAR_END_CHECK, true);
  d.chooseValue(w, MONTH_LIST, "March");
  d.check(w, CRITERION + 3, true);
  close(d, w);
  EXPECT_EQ(GLO::ACTIONFILTERDESCRIPTION.clip(), "Next A/R Due < 28 days to go AND Year End in March");
}

TEST_F(ActionFiltersTest, DescriptionsListTheTickedCriteriaInTheirOrder) {
  struct Case {
    const char* andOr;
    std::vector<int> ticked;
    const char* text;
  };
  const Case cases[] = {
      {"OR", {4, 0}, "Last A/cs Made Up To > 300 days ago OR Marked as \"To Do\""},
      {"AND", {9, 5}, "Comp. House Data Check problem AND  > 30 days ago"},
      {"ANY", {0, 1}, "Companies with ANY Action Required"},
  };
  for (const auto& c : cases) {
    tq::colist::showAllFilterCompanies();
    GLO::ACTIONFILTER_ANDOR = c.andOr;
    for (int i : c.ticked) tq::colist::filterCriterion(i) = 1;
    tq::colist::buildFilterDescriptions();
    EXPECT_EQ(GLO::ACTIONFILTERDESCRIPTION.clip(), c.text) << c.andOr;
  }
}

// The filter the window sets, as the list's recount applies it: positive
// thresholds select dates more than so many days ago, negative ones dates
// fewer than so many days ahead.
TEST_F(ActionFiltersTest, TheFilterSetDecidesTheListCount) {
  const int32_t today = rt::today();
  addCompany(1, "Old Accounts Ltd", [&] { COM.DATE_LAST_ACS = today - 301; });
  addCompany(2, "Recent Accounts Ltd", [&] { COM.DATE_LAST_ACS = today - 300; });
  addCompany(3, "Bank Soon Ltd", [&] { COM.DATE_LAST_ACS = today; COM.DATE1 = today + 20; });
  addCompany(4, "Bank Later Ltd", [&] { COM.DATE_LAST_ACS = today; COM.DATE1 = today + 40; });
  addCompany(5, "Hidden Old Ltd", [&] { COM.DATE_LAST_ACS = today - 400; COM.ARCHIVE_FLAG = 1; });
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 4);

  rt::ui::TestDriver d;
  int w = open(d);
  d.check(w, CRITERION + 0, true);
  close(d, w);
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 1);

  w = open(d);
  d.check(w, CRITERION + 8, true);  // "Bank Letter < 30 days to go"
  d.check(w, HIDDEN_CHECK, true);
  close(d, w);
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 3);  // old accounts, hidden one included, and the bank letter due soon

  w = open(d);
  d.chooseValue(w, OPTION, "AND");
  close(d, w);
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 0);
}

}  // namespace
