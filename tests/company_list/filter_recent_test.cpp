// The filter button's texts, clearing the filter, and the recently viewed
// companies kept in tessalon.ini.
#include <gtest/gtest.h>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/queues/recent_company_q.h"
#include "dictionary/tables/company.h"
#include "main/company_list/list_filter.h"
#include "main/company_list/recent_companies.h"
#include "runtime/core/ini.h"

namespace {

using namespace tq::colist;

// Uses the base fixture unchanged, so every case starts from the globals as resetGlobals leaves
// them.
class FilterButton : public ColistTest {};

// The caption turns to "Clear" when the option is not "ALL" or a single presenter is chosen; the
// count tip says INCLUDING or EXCLUDING according to ARCH.
TEST_F(FilterButton, CaptionAndTipsFollowTheFilterAndHiddenCompanies) {
  struct Case {
    const char* andOr;
    uint8_t allPresenters, arch;
    const char* caption;
    const char* countTip;
  };
  const Case cases[] = {
      {"ALL", 1, 1, "Filter", "The Company List currently shows ALL Companies INCLUDING those marked as \"Hidden\""},
      {"ALL", 1, 0, "Filter", "The Company List currently shows ALL Companies EXCLUDING those marked as \"Hidden\""},
      {"OR", 1, 1, "Clear",
       "The Company List currently shows a FILTERED list of Companies INCLUDING those marked as \"Hidden\""},
      {"ALL", 0, 0, "Clear",
       "The Company List currently shows a FILTERED list of Companies EXCLUDING those marked as \"Hidden\""},
  };
  for (const auto& c : cases) {
    GLO::ACTIONFILTER_ANDOR = c.andOr;
    tq::ALL_PRESENTERS = c.allPresenters;
    tq::ARCH = c.arch;
    auto t = filterButtonTexts();
    EXPECT_EQ(t.caption, c.caption);
    EXPECT_EQ(t.countTip, c.countTip);
    // Checks that the button tip begins with the count tip followed by CRLF.
    EXPECT_EQ(t.buttonTip.substr(0, t.countTip.size() + 2), t.countTip + "\r\n");
  }
}

// Clearing resets the option, the user dates, the presenter and the month, but leaves ARCH at 1,
// so hidden companies stay included.
TEST_F(FilterButton, ClearKeepsHiddenCompaniesIncluded) {
  tq::ALL_PRESENTERS = 0;
  tq::PRESENTER_SELECTED = "Smith & Co";
  tq::ARCH = 1;
  GLO::ACTIONFILTER_ANDOR = "AND";
  GLO::ACTIONFILTER_USERDATE10 = 1;
  tq::YR_MONTH = "March";
  ASSERT_TRUE(filterIsSet());
  clearActionFilter();
  EXPECT_FALSE(filterIsSet());
  EXPECT_EQ(tq::ARCH, 1);
  EXPECT_EQ(GLO::ACTIONFILTER_USERDATE10, 0);
  EXPECT_TRUE(tq::PRESENTER_SELECTED.blank());
  EXPECT_TRUE(tq::YR_MONTH.blank());
  setFilterHeadings();
  EXPECT_EQ(tq::PRESENTER_MSG, "For ALL presenters");
}

// COMPANY and ALIAS_COMPANY are held so that loading and cleaning can look up the companies the
// test adds.
class RecentCompanies : public ColistTest {
 protected:
  void SetUp() override {
    ColistTest::SetUp();
    hold({&COMPANY, &ALIAS_COMPANY});
  }
  // The queue is numbered from 1; each get loads that entry into NAME.
  static std::vector<std::string> queue() {
    std::vector<std::string> out;
    for (size_t i = 1; i <= GLO::RECENTCOMPANYQ.records(); ++i) {
      GLO::RECENTCOMPANYQ.get(i);
      out.push_back(GLO::RECENTCOMPANYQ.NAME.clip());
    }
    return out;
  }
  // free empties the queue first, so the queue holds exactly the given names, in their order.
  static void fill(const std::vector<std::string>& names) {
    GLO::RECENTCOMPANYQ.free();
    for (auto& n : names) {
      GLO::RECENTCOMPANYQ.NAME = n;
      GLO::RECENTCOMPANYQ.add();
    }
  }
};

// Only ten entries are saved, under two-digit keys "01" to "10", so key "11" gives back its
// default.
TEST_F(RecentCompanies, SurviveARestartAndLoseMissingCompanies) {
  for (int i = 1; i <= 12; ++i) addCompany(i, "Company " + std::to_string(i));
  fill({"Company 1", "Company 2", "Company 3", "Company 4", "Company 5", "Company 6", "Company 7", "Company 8",
        "Company 9", "Company 10", "Company 11", "Company 12"});
  tq::SaveRecentCompanies();
  EXPECT_EQ(rt::getIni("Recent Companies", "10", "", "tessalon.ini"), "Company 10");
  EXPECT_EQ(rt::getIni("Recent Companies", "11", "missing", "tessalon.ini"), "missing");

  // A restart: one company renamed, one deleted, one entry with other case, two emptied.
  rt::putIni("Recent Companies", "03", "", "tessalon.ini");
  rt::putIni("Recent Companies", "05", "company 5", "tessalon.ini");
  COM.COMPANYID = 2;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.NAME = "Company Two";
  ASSERT_EQ(COMPANY.put(), 0);
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  ASSERT_EQ(COMPANY.deleteRecord(), 0);
  GLO::RECENTCOMPANYQ.free();
  // Company 2 was renamed, 3 emptied, 5 stored in other case and 7 deleted, so only six names come
  // back.
  tq::LoadRecentCompanies();
  EXPECT_EQ(queue(), (std::vector<std::string>{"Company 1", "Company 4", "Company 6", "Company 8", "Company 9",
                                               "Company 10"}));
  // An empty queue leaves all ten entries empty.
  GLO::RECENTCOMPANYQ.free();
  // Saving an empty queue writes empty values, so key "01" returns "" instead of its default "x".
  tq::SaveRecentCompanies();
  EXPECT_EQ(rt::getIni("Recent Companies", "01", "x", "tessalon.ini"), "");
}

// Of thirteen entries, the two missing names are dropped and only the first ten left are kept, so
// "Co 11" goes too.
TEST_F(RecentCompanies, CleaningKeepsTenAndTestsEveryRowOnce) {
  for (int i = 1; i <= 12; ++i) addCompany(i, "Co " + std::to_string(i));
  fill({"Gone A", "Gone B", "Co 1", "Co 2", "Co 3", "Co 4", "Co 5", "Co 6", "Co 7", "Co 8", "Co 9", "Co 10", "Co 11"});
  tq::CleanRecentCompanies();
  EXPECT_EQ(queue(), (std::vector<std::string>{"Co 1", "Co 2", "Co 3", "Co 4", "Co 5", "Co 6", "Co 7", "Co 8", "Co 9",
                                               "Co 10"}));
}

}  // namespace
