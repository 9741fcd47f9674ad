// The Company List's action filter, its count, flags and managers list, and
// significant holdings.
#include <gtest/gtest.h>

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/sharememholding.h"
#include "functions/company_list/CHECKSIGNIFICANTHOLDINGS.h"
#include "functions/company_list/COUNTCOLISTRECORDS.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "rules_fixture.h"
#include "runtime/core/date.h"

namespace {

// Filter settings are globals, so they are reset both before and after each test to keep one
// test's choices out of the next.
class CompanyList : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&COMPANY, &COLISTFLAGS, &EF_LOG_HEADER, &ALIAS_FILINGACTION, &FILINGACTION, &MANAGER});
    resetFilter();
  }
  void TearDown() override {
    resetFilter();
    RulesTest::TearDown();
  }
  // Defaults: join ALL with no criterion, archived companies hidden, and every manager and
  // presenter shown.
  static void resetFilter() {
    GLO::ACTIONFILTER_ANDOR = "ALL";
    GLO::ACTIONFILTER_TODO = GLO::ACTIONFILTER_LASTACS = GLO::ACTIONFILTER_USERDATE1 = 0;
    GLO::ACTIONFILTER_FILINGACTION = GLO::ACTIONFILTER_CSQ = 0;
    tq::ARCH = 0;
    tq::ALLMANAGERS = tq::ALL_PRESENTERS = 1;
    tq::ACTION1 = 0;
  }
  // Adds the company with registration number "R" followed by the id. It then rereads the company
  // and sets the to-do flag, archive flag, manager and two dates; a date of 0 stays blank.
  void company(int32_t id, const char* name, int16_t todo, uint8_t archive, const char* manager,
               int32_t lastAccounts = 0, int32_t userDate1 = 0) {
    addCompany(id, name, "R" + std::to_string(id));
    COM.COMPANYID = id;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.TODO = todo;
    COM.ARCHIVE_FLAG = archive;
    COM.T3 = manager;
    COM.DATE_LAST_ACS = lastAccounts;
    COM.DATE1 = userDate1;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  std::vector<std::string> managers() {
    std::vector<std::string> out;
    MANAGER.set(MAN.MANAGERKEY);
    while (MANAGER.next() == 0) out.push_back(MAN.MANAGER.clip());
    return out;
  }
  const int32_t today_ = rt::today();
};

TEST_F(CompanyList, FilterRulesForEachJoin) {
  company(1, "Todo Ltd", 1, 0, "ann", today_ - 10);
  company(2, "Plain Ltd", 0, 0, "Bob", 0, today_ - 5);
  company(3, "Archived Ltd", 1, 1, "ann");
  company(4, "Odd Archive Ltd", 1, 7, "ann");
  // Sets a threshold of 3 days for the user date, which the cases below rely on.
  MINWIZ.DRED1 = 3;
  struct Case {
    const char* andOr;
    uint8_t todo, lastAcs, userDate1, arch;
    std::vector<int> shown;
  } cases[] = {
      {"ALL", 0, 0, 0, 0, {1, 2}},
      {"ALL", 0, 0, 0, 1, {1, 2, 3}},  // archived shown on request; other archive values never
      {"AND", 1, 0, 0, 0, {1}},
      {"AND", 0, 0, 0, 0, {1, 2}},     // no criterion: every company passes
      {"OR", 0, 0, 0, 0, {}},          // no criterion: every company hidden
      {"OR", 1, 0, 1, 0, {1, 2}},      // user date 5 days ago against a threshold of 3
      {"AND", 1, 1, 0, 0, {1}},        // last accounts 10 days ago against 0
      {"AND", 0, 1, 0, 0, {1, 2}},     // a blank date always meets the "last" criterion
      {"ANY", 0, 0, 1, 0, {2}},        // a blank user date never does
  };
  // PROCESSACTIONFILTER returns 0 for a shown company. Company 4's archive value of 7 keeps it
  // hidden in every case.
  for (const auto& c : cases) {
    GLO::ACTIONFILTER_ANDOR = c.andOr;
    GLO::ACTIONFILTER_TODO = c.todo;
    GLO::ACTIONFILTER_LASTACS = c.lastAcs;
    GLO::ACTIONFILTER_USERDATE1 = c.userDate1;
    tq::ARCH = c.arch;
    std::vector<int> shown;
    for (int id = 1; id <= 4; ++id)
      if (tq::PROCESSACTIONFILTER(id) == 0) shown.push_back(id);
    EXPECT_EQ(shown, c.shown) << c.andOr << " todo " << int(c.todo) << " acs " << int(c.lastAcs) << " user "
                              << int(c.userDate1) << " arch " << int(c.arch);
  }
  // With one manager chosen, "ANN" matches company 1's "ann" regardless of case, while company 2's
  // "Bob" gets a non-zero result.
  tq::ALLMANAGERS = 0;
  tq::MANAGERREF = "ANN";
  GLO::ACTIONFILTER_ANDOR = "ALL";
  EXPECT_EQ(tq::PROCESSACTIONFILTER(1), 0);
  EXPECT_EQ(tq::PROCESSACTIONFILTER(2), 2);
}

// Company 3 is archived and company 4 has a blank name, so only companies 1 and 2 are counted.
TEST_F(CompanyList, CountRefreshesFlagsAndRebuildsManagers) {
  company(1, "One Ltd", 0, 0, "ann");
  company(2, "Two Ltd", 0, 0, "ANN");
  company(3, "Three Ltd", 0, 1, "Carol");
  company(4, " ", 0, 0, "Dan");  // a blank name is never counted
  // The reminder carries R2, company 2's registration number. The log row belongs to company 1 and
  // marks a consent entry.
  addReminder(1, "R2", "AP01");
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = 1;
  EFL.ENVELOPENUMBER = 1;
  EFL.COMPANYID = 1;
  EFL.CONSENTRYACTION = 1;
  ASSERT_EQ(EF_LOG_HEADER.add(), 0);

  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 2);
  // Managers are kept in capitals, once each: "ann" and "ANN" give one entry, archived company 3
  // still adds CAROL, and Dan's blank-named company adds none.
  EXPECT_EQ(managers(), (std::vector<std::string>{"", "ANN", "CAROL"}));
  std::vector<std::string> flags;
  COLISTFLAGS.set(CLF.BYCOMPANYID);
  while (COLISTFLAGS.next() == 0)
    flags.push_back(std::to_string(CLF.COMPANYID) + ":" + std::to_string(CLF.CONSENTRY) + std::to_string(CLF.FILINGACTION));
  // Each flag pair is consent entry first, then filing action; company 4 has no row.
  EXPECT_EQ(flags, (std::vector<std::string>{"1:10", "2:01", "3:00"}));

  // OR passes company 1 on its consent entry and company 2 on its reminder. AND needs both, which
  // neither company has.
  GLO::ACTIONFILTER_ANDOR = "OR";
  GLO::ACTIONFILTER_FILINGACTION = 1;
  GLO::ACTIONFILTER_CSQ = 1;
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 2);
  GLO::ACTIONFILTER_ANDOR = "AND";
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 0);
  // Even with this switch set, the count is expected to stay 0.
  GLO::DISABLECOLISTFILTERCOUNT = 1;
  EXPECT_EQ(tq::COUNTCOLISTRECORDS(), 0);
  // Restored by hand, because resetFilter does not touch this switch.
  GLO::DISABLECOLISTFILTERCOUNT = 0;
}

// A holding of 5.00 percent counts and 4.99 does not. The forced flag makes 1.00 count, and a
// member with no row gives 0.
TEST_F(CompanyList, SignificantHoldingFromFivePercentOrForced) {
  hold({&SHAREMEMHOLDING});
  struct Row {
    const char* member;
    const char* percent;
    uint8_t forced;
  } rows[] = {{"A", "5.00", 0}, {"B", "4.99", 0}, {"C", "1.00", 1}};
  for (const auto& r : rows) {
    SHAREMEMHOLDING.clear();
    SMH.MEMBER_COMPANYID = r.member;
    SMH.MAXHOLDINGPERCENT = *rt::Decimal::parse(r.percent);
    SMH.FORCESIGNIFICANTSHAREHOLDER = r.forced;
    ASSERT_EQ(SHAREMEMHOLDING.add(), 0);
  }
  EXPECT_EQ(tq::CHECKSIGNIFICANTHOLDINGS("A", 500), 1);
  EXPECT_EQ(tq::CHECKSIGNIFICANTHOLDINGS("B", 500), 0);
  EXPECT_EQ(tq::CHECKSIGNIFICANTHOLDINGS("C", 500), 1);
  EXPECT_EQ(tq::CHECKSIGNIFICANTHOLDINGS("D", 500), 0);
}

}  // namespace
