// POPULATESIGNIFICANTHOLDINGS over the data folder, and the "Significant
// Shareholders" report over its work tables.
#include <gtest/gtest.h>

#include <memory>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "registers_fixture.h"
#include "reports/office/office_report.h"
#include "reports/registers/significant_holdings.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

// Three persons, each the person of member M1, M2 or M3 of kCompany, and one share class with id
// 1; each test adds its own movements.
class SignificantHoldingsTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    addPerson(1, "Mr", "Adam", "Ash");
    addPerson(2, "Mrs", "Beth", "Birch");
    addPerson(3, "", "", "Cedar Holdings Ltd");
    addMember(1, "F1", 1);
    addMember(2, "F2", 2);
    addMember(3, "F3", 3);
    addShareType(1, "Ordinary");
    // The caller holds the in-memory work tables open while it computes and reads them.
    holdings_ = std::make_unique<rt::TableUse>(SHAREMEMHOLDING);
    issued_ = std::make_unique<rt::TableUse>(SHARETYPEISSUED);
  }
  // The work tables are released before the base fixture is torn down.
  void TearDown() override {
    holdings_.reset();
    issued_.reset();
    RegistersTest::TearDown();
  }
  std::unique_ptr<rt::TableUse> holdings_, issued_;
  // One SHAREMEMHOLDING record in plain values. When no record matches, found stays false and
  // every other field keeps its default.
  struct Row {
    int32_t significantOn = 0, maxOn = 0;
    std::string maxPercent, filedAs, folio;
    long long holding = 0;
    bool found = false;
  };
  // Looks the record up on the BYSHARETYPEID key from class and member id, after clear() so no
  // field of an earlier record takes part; any non-zero get result counts as not found.
  static Row row(const std::string& member, int32_t type = 1) {
    Row r;
    rt::TableUse use(SHAREMEMHOLDING);
    SHAREMEMHOLDING.clear();
    SMH.SHARETYPEID = type;
    SMH.MEMBER_COMPANYID = member;
    if (SHAREMEMHOLDING.get(SMH.BYSHARETYPEID) != 0) return r;
    r.found = true;
    r.significantOn = SMH.SIGHOLDINGREACHEDON;
    r.maxOn = SMH.MAXHOLDINGREACHEDON;
    r.maxPercent = SMH.MAXHOLDINGPERCENT.value().toString(2);
    r.filedAs = SMH.MEMBERFILEDAS.clip();
    r.folio = SMH.MEMBERID.clip();
    r.holding = SMH.HOLDING.value().toInt64();
    return r;
  }
};

// Only the two movements of 1/6/2019 count. M1's 50 of 1,000 is exactly 5 %, so it became
// significant then, before the period, with a maximum of 5.00. The unregistered 500, the 5,000
// after the period and company 99's 5,000 are all left out, as the 1,000 issued shows.
TEST_F(SignificantHoldingsTest, UnregisteredLaterAndOtherCompaniesMovementsNeverCount) {
  const int32_t from = day(1, 1, 2020), to = day(31, 12, 2020);
  addMovement(1, 1, day(1, 6, 2019), 50, "A1");
  addMovement(2, 1, day(1, 6, 2019), 950, "A2");
  addMovement(1, 1, day(1, 3, 2020), 500, "T1", true);   // unregistered transfer in
  addMovement(1, 1, day(1, 1, 2021), 5000, "A3");        // after the period
  addMovement(1, 1, day(1, 3, 2020), 5000, "A4", false, 99);  // another company
  tq::POPULATESIGNIFICANTHOLDINGS("7", from, to, 500);
  // The answer is 1 when holdings were computed.
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
  Row a = row("M1");
  ASSERT_TRUE(a.found);
  EXPECT_EQ(a.holding, 50);
  EXPECT_EQ(a.significantOn, day(1, 6, 2019));
  EXPECT_EQ(a.maxPercent, "5.00");
  // The member is filed as surname, then forenames.
  EXPECT_EQ(a.filedAs, "Ash Adam");
  EXPECT_EQ(a.folio, "F1");
  {
    rt::TableUse use(SHARETYPEISSUED);
    SHARETYPEISSUED.clear();
    STI.SHARETYPEID = 1;
    ASSERT_EQ(SHARETYPEISSUED.get(STI.BYSHARETYPEID), 0);
    EXPECT_EQ(STI.ISSUED.value().toInt64(), 1000);
  }
  // An inverted period empties the tables and answers 2.
  tq::POPULATESIGNIFICANTHOLDINGS("7", to, from, 500);
  EXPECT_EQ(tq::GLOBALRESPONSE, 2);
  EXPECT_FALSE(row("M1").found);
  // A company without counted movements too.
  tq::POPULATESIGNIFICANTHOLDINGS("8", from, to, 500);
  // Company 8 has no movements at all.
  EXPECT_EQ(tq::GLOBALRESPONSE, 2);
}

// Holdings of 900, 90 and 10 in 1,000 are 90 %, 9 % and 1 % against a 10 % threshold, given as
// 1000; TEMPSTRING supplies the "10%" of the heading. Only M1 is significant. M3 is listed at 1 %
// because it is forced significant.
TEST_F(SignificantHoldingsTest, ReportListsSignificantAndAlwaysSignificantRows) {
  {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M3";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    MEM.FORCESIGNIFICANTSHAREHOLDER = 1;
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  addMovement(1, 1, day(1, 6, 2020), 900, "A1");
  addMovement(2, 1, day(1, 6, 2020), 90, "A2");
  addMovement(3, 1, day(1, 6, 2020), 10, "A3");
  tq::FROMDATE = day(1, 1, 2020);
  tq::TODATE = day(31, 12, 2020);
  tq::TEMPSTRING = "10%";
  tq::POPULATESIGNIFICANTHOLDINGS("7", tq::FROMDATE, tq::TODATE, 1000);
  tq::PRINT_SIGNIFICANTMEMBERS(0);
  // One PDF is handed over, for kCompany; the messages are printed if it is not.
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].companyId, kCompany);
  std::string text = lastText();
  EXPECT_NE(text.find("Significant Shareholders"), std::string::npos);
  EXPECT_NE(text.find("Shareholders who held at least 10% of the issued shares of any class at any time"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Ash"), std::string::npos);
  EXPECT_NE(text.find("01/06/2020"), std::string::npos);
  EXPECT_NE(text.find("90.00"), std::string::npos);
  EXPECT_EQ(text.find("Birch"), std::string::npos) << "9 % is not significant";
  EXPECT_NE(text.find("Cedar Holdings Ltd"), std::string::npos) << "always significant";
  EXPECT_NE(text.find("* = Member is marked as 'always significant'"), std::string::npos);

  // With 1, the report also lists the members below the threshold.
  tq::PRINT_SIGNIFICANTMEMBERS(1);
  ASSERT_EQ(handed.size(), 2u);
  text = lastText();
  EXPECT_NE(text.find("Birch"), std::string::npos);
  EXPECT_NE(text.find("(including non-significant shareholders)"), std::string::npos);
}


// With no movements there is nothing to list, even with non-significant members included. No PDF
// is handed over and only the no-information message shows.
TEST_F(SignificantHoldingsTest, NothingToListGivesTheMessageAndNoPdf) {
  tq::POPULATESIGNIFICANTHOLDINGS("7", day(1, 1, 2020), day(31, 12, 2020), 500);
  tq::PRINT_SIGNIFICANTMEMBERS(1);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

// The pass over the movements shows its "Processing Records" window, which
// closes when the holdings are worked out.
TEST_F(SignificantHoldingsTest, ThePassShowsItsProgressWindowWhileItWorks) {
  addMovement(1, 1, day(1, 6, 2019), 50, "A1");
  // The hook lets the pass open its progress window in this test.
  tq::office::hooks().progressWindows = true;
  rt::ui::TestDriver ui;
  // The pass runs on its own thread while the driver handles the window. waitThread confirms the
  // thread ended before the windows are checked.
  const int t = rt::start([&](const rt::ThreadParameters&) {
    tq::POPULATESIGNIFICANTHOLDINGS("7", day(1, 1, 2020), day(31, 12, 2020), 500);
  });
  ui.settle();
  ASSERT_TRUE(rt::waitThread(t));
  // Exactly one such window was opened, and none is left open.
  EXPECT_EQ(ui.openedCount("Processing Records"), 1u);
  EXPECT_FALSE(ui.hasWindow("Processing Records"));
}

}  // namespace
