// The dividend calculation over the data folder: who holds what at the
// registration date, waivers and the no-tax box, the composite over a tax
// year, and refusals that leave no rows behind.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "sharedocs_fixture.h"

namespace {

// Five holders; member 3 ceased on 31 March 2021, the registration date used below, and share
// types 1 and 2 let a holding of another class be left out.
class DividendCalculationTest : public ShareDocsTest {
 protected:
  void SetUp() override {
    ShareDocsTest::SetUp();
    for (int i = 1; i <= 5; ++i) addPerson(i, "", "P" + std::to_string(i), "Holder");
    addMember(1, "F1", 1);
    addMember(2, "F2", 2);
    addMember(3, "F3", 3, 0, day(31, 3, 2021));  // ceased on the registration date
    addMember(4, "F4", 4);
    addMember(5, "F5", 5);
    addShareType(1, "Ordinary shares");
    addShareType(2, "Preference shares");
  }
};

TEST_F(DividendCalculationTest, HoldingsAtTheRegistrationDate) {
  addMovement(1, 1, day(1, 1, 2020), 1000);
  addMovement(1, 1, day(31, 3, 2021), -100, "T1", false, kCompany, "Transfer");  // on the date: counts
  addMovement(1, 1, day(1, 4, 2021), -500, "T2", false, kCompany, "Transfer");   // after: does not
  addMovement(2, 1, day(1, 1, 2020), 300);
  addMovement(2, 1, day(1, 2, 2021), -300, "T3", false, kCompany, "Transfer");  // sold out: row of 0
  addMovement(3, 1, day(1, 1, 2020), 400);                                      // ceased on the date: no row
  addMovement(4, 1, day(1, 1, 2020), 50, "", true);                             // unregistered: no row
  addMovement(5, 2, day(1, 1, 2020), 70);                                       // another class: no row
  addMovement(4, 1, day(1, 1, 2020), 60, "", false, kCompany + 1);              // another company
  // 31 March 2021 is the registration date and 1 per share the rate, so M1's 900 shares give 900
  // net.
  addDividend(1, 1, day(30, 4, 2021), day(31, 3, 2021), "1", "10");
  handOver(1);
  ASSERT_TRUE(tq::PROCESSDIVIDENDS());
  // Rows read member|holding|net|tax|note; tax is net × rate / (100 − rate), so 900 net at 10
  // gives 900 × 10 / 90 = 100.
  EXPECT_EQ(sortRows(), (std::vector<std::string>{"M1|900|900|100|", "M2|0|0|0|"}));
}

TEST_F(DividendCalculationTest, WaiversAndTheNoTaxBox) {
  {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M5";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    // S_1 of "1" is the no-tax box: M5's 1,000 net carries tax 0 where the 10 % rate would give
    // 111.11.
    MEM.S_1 = "1";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  addMovement(1, 1, day(1, 1, 2020), 600);
  addMovement(1, 1, day(2, 1, 2020), 400);
  addMovement(2, 1, day(1, 1, 2020), 1000);
  addMovement(5, 1, day(1, 1, 2020), 1000);
  addDividend(7, 1, day(30, 4, 2021), day(31, 3, 2021), "1", "10");
  // A 25 % waiver leaves M1 750 net, taxed 750 × 10 / 90 = 83.33.
  addWaiver(7, 1, true, "25");
  // A fixed £1,200 waiver is more than M2's £1,000 net, so it is cut down to it and leaves 0.
  addWaiver(7, 2, false, "1200");
  addWaiver(8, 5, true, "50");  // another dividend's waiver
  handOver(7);
  ASSERT_TRUE(tq::PROCESSDIVIDENDS());
  EXPECT_EQ(sortRows(), (std::vector<std::string>{
                            "M1|1000|750|83.33|After 25% Waived",
                            "M2|1000|0|0|After £1,000.00 Waived (restricted to amount of net dividend)",
                            "M5|1000|1000|0|"}));
}

// One good run fills the sort rows first, so each refusal must also clear rows left by an earlier
// calculation.
TEST_F(DividendCalculationTest, RefusalsLeaveSortEmptyAndSayWhy) {
  addMovement(1, 1, day(1, 1, 2020), 900);
  addDividend(1, 1, day(30, 4, 2021), day(31, 3, 2021), "1", "10");
  addDividend(2, 1, day(30, 4, 2021), day(31, 3, 2021), "1", "100");
  handOver(1);
  ASSERT_TRUE(tq::PROCESSDIVIDENDS());
  ASSERT_EQ(sortRows().size(), 1u);

  struct Case {
    int32_t dividend, shareType;
    const char* taxRate;
    const char* title;
  } cases[] = {{2, 1, "100", "Invalid Tax Rate"},
               {2, 1, "250", "Invalid Tax Rate"},
               {99, 1, "10", "Dividend Not Found"},
               {1, 42, "10", "Share Class Not Found"}};
  // Each refusal returns false, empties the sort rows and shows one message whose text begins with
  // its title; tax rates of 100 and 250 are both refused.
  for (const Case& c : cases) {
    handOver(1);
    ASSERT_TRUE(tq::PROCESSDIVIDENDS());  // rows of an earlier calculation
    rt::headless::clearMessages();
    tq::DIVIID = c.dividend;
    tq::WARRANT_SHARE_TYPEID = c.shareType;
    tq::WARRANT_TAX_RATE = rt::Decimal::fromText(c.taxRate);
    EXPECT_FALSE(tq::PROCESSDIVIDENDS()) << c.title;
    EXPECT_TRUE(sortRows().empty()) << c.title;
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind(c.title, 0), 0u) << messages()[0];
  }
}

// Dividend 1 is registered on 1 June and paid on 30 June 2020; M2 buys on 15 June and still gets a
// row, so holdings are counted at the payment date.
TEST_F(DividendCalculationTest, CompositeTakesHoldingsAtEachPaymentDate) {
  addMovement(1, 1, day(1, 1, 2020), 100);
  addMovement(2, 1, day(15, 6, 2020), 200);  // bought between registration and payment of the first
  addDividend(1, 1, day(30, 6, 2020), day(1, 6, 2020), "0.5", "0");
  addDividend(2, 1, day(30, 12, 2020), day(1, 12, 2020), "0.25", "10");
  addDividend(3, 1, day(30, 6, 2021), day(1, 6, 2021), "9", "0");  // outside the tax year
  addDividend(4, 2, day(30, 6, 2020), day(1, 6, 2020), "9", "0");  // another class
  addWaiver(2, 2, true, "50");
  // Only type 1 dividends paid between 6 April 2020 and 5 April 2021 are taken: dividend 2 gives
  // M1 100 × 0.25 = 25 and tax 25 × 10 / 90 = 2.78, and M2 half of its 50.
  ASSERT_TRUE(tq::PROCESSDIVIDENDS_COMPOSITE(day(6, 4, 2020), day(5, 4, 2021), 1));
  EXPECT_EQ(sortRows(), (std::vector<std::string>{"M1|100|50|0|", "M1|100|25|2.78|", "M2|200|100|0|",
                                                  "M2|200|25|2.78|After 50% Waived"}));
}

// PROCESSDIVIDENDS can be found by its procedure name.
TEST_F(DividendCalculationTest, RegisteredByName) {
  EXPECT_TRUE(tq::procedureRegistered(tq::proc::PROCESSDIVIDENDS));
}

}  // namespace
