// The documents printed from a dividend: vouchers (only members with a net
// dividend), the schedule (every member, with totals), the deeds of waiver
// and the histories, each handed to the print options of the company.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "reports/sharedocs/dividend_history.h"
#include "reports/sharedocs/dividend_list.h"
#include "reports/sharedocs/dividend_vouchers.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "sharedocs_fixture.h"

namespace {

// The text shown whenever a document has nothing to print.
const std::string kNoInformation =
    "No Report Information: There is no information for this report - nothing will be printed";

// John holds 600 + 400 and waives 25 %, Ann holds 500 and waives all, and Cedar sells its 200 on 1
// March 2021, before the 22 March registration date; at 1.5 per share John's net is 1,000 × 1.5 ×
// 0.75 = 1,125.00 and his tax 1,125 × 10 / 90 = 125.00.
class DividendDocumentsTest : public ShareDocsTest {
 protected:
  void SetUp() override {
    ShareDocsTest::SetUp();
    addPerson(1, "Mr", "John", "Smith");
    addPerson(2, "", "Ann", "Jones");
    addPerson(3, "", "", "Cedar Holdings Ltd");
    addMember(1, "F1", 1);
    addMember(2, "F2", 2);
    addMember(3, "F3", 3);
    addShareType(1, "Ordinary shares");
    addMovement(1, 1, day(1, 1, 2020), 600);
    addMovement(1, 1, day(1, 2, 2020), 400);
    addMovement(2, 1, day(1, 1, 2020), 500);
    addMovement(3, 1, day(1, 1, 2020), 200);
    addMovement(3, 1, day(1, 3, 2021), -200, "T1", false, kCompany, "Transfer");
    addDividend(1, 1, day(30, 4, 2021), day(22, 3, 2021), "1.5", "10", "Final dividend 2021");
    addWaiver(1, 1, true, "25");
    addWaiver(1, 2, true, "100");
    handOver(1);
  }
};

TEST_F(DividendDocumentsTest, VouchersOnlyForMembersWithANetDividend) {
  tq::PRINT_DIVIDEND_WARRANTS();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].companyId, kCompany);
  EXPECT_EQ(lastPages(), 1) << "Ann waived all and Cedar sold out: one voucher";
  const std::string text = lastText();
  EXPECT_NE(text.find("TAX VOUCHER"), std::string::npos);
  EXPECT_NE(text.find("Mr John Smith"), std::string::npos);
  EXPECT_NE(text.find("£1.125"), std::string::npos) << "1,125.00 over 1,000 shares: " << text;
  EXPECT_NE(text.find("£1,125.00"), std::string::npos);
  EXPECT_NE(text.find("£125.00"), std::string::npos);
  EXPECT_EQ(text.find("Jones"), std::string::npos);

  handed.clear();
  // The margin is reset right after the call, before any assertion can end the test with it still
  // set.
  tq::LEFT_MARGIN = rt::Decimal::fromText("-0.25");
  tq::PRINT_DIVIDEND_WARRANTS_SMALL();
  tq::LEFT_MARGIN = rt::Decimal(0);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_NE(lastText().find("Mr John Smith"), std::string::npos);
}

// Dividend 2 is fully waived by both holders and Cedar holds nothing, so no voucher is left.
TEST_F(DividendDocumentsTest, NoVoucherAtAllGivesTheMessage) {
  addDividend(2, 1, day(30, 4, 2021), day(22, 3, 2021), "1", "10");
  addWaiver(2, 1, true, "100");
  addWaiver(2, 2, true, "100");
  handOver(2);
  tq::PRINT_DIVIDEND_WARRANTS();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{kNoInformation});
  EXPECT_EQ(rt::headless::shownMessages().back().icon, rt::Icon::Information);
}

// Dividend 2 pays 0.1 on 1 September holdings, John 100.00 and Ann 50.00; dividend 3 falls in the
// next tax year, and Cedar holds nothing at either date.
TEST_F(DividendDocumentsTest, AnnualVoucherOnePagePerMemberWithTotals) {
  addDividend(2, 1, day(30, 9, 2021), day(1, 9, 2021), "0.1", "10", "Interim 2021");
  addDividend(3, 1, day(30, 9, 2022), day(1, 9, 2022), "0.1", "10", "Next tax year");
  tq::PRINT_DIVIDEND_WARRANTS_COMPOSITE(day(6, 4, 2021), day(5, 4, 2022), 2022, 1, "Paid as declared", "A Secretary");
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(lastPages(), 2) << "John (two dividends) and Ann (the interim only; she waived the final)";
  const std::string text = lastText();
  EXPECT_NE(text.find("6 April 2021 to 5 April 2022"), std::string::npos) << text;
  EXPECT_NE(text.find("1,225.00"), std::string::npos) << "John's total: 1,125.00 + 100.00";
  EXPECT_NE(text.find("Paid as declared"), std::string::npos);
  EXPECT_NE(text.find("A Secretary"), std::string::npos);
  EXPECT_EQ(text.find("Cedar"), std::string::npos);
}

// The schedule keeps Cedar's row of 0 and totals 1,000 + 500 + 0 = 1,500 shares.
TEST_F(DividendDocumentsTest, ScheduleListsEveryMemberWithTotals) {
  tq::COMP_NAME = "FIXTURE HOLDINGS LIMITED";
  tq::PRINT_DIVIDEND_LIST();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  const std::string text = lastText();
  EXPECT_NE(text.find("F1: Mr John Smith"), std::string::npos) << text;
  EXPECT_NE(text.find("F2: Ann Jones"), std::string::npos);
  EXPECT_NE(text.find("F3: Cedar Holdings Ltd"), std::string::npos) << "sold out, still listed";
  EXPECT_NE(text.find("After 100% Waived"), std::string::npos);
  EXPECT_NE(text.find("1,500"), std::string::npos) << "total holding";
  EXPECT_NE(text.find("1,125.00"), std::string::npos);
  EXPECT_NE(text.find("125.00"), std::string::npos);
  EXPECT_NE(text.find("10.00%"), std::string::npos);
}

// Only John and Ann waive, so two deeds; each deed gives the registration date and the rate per
// share.
TEST_F(DividendDocumentsTest, DeedsOfWaiverOnePerWaivingMember) {
  tq::PRINT_DEEDSOFWAIVER();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(lastPages(), 2);
  const std::string text = lastText();
  EXPECT_NE(text.find("DEED OF WAIVER"), std::string::npos);
  EXPECT_NE(text.find("waive 25% of my right"), std::string::npos) << text;
  EXPECT_NE(text.find("1,000 Ordinary shares"), std::string::npos) << "600 and 400 in one deed";
  EXPECT_NE(text.find("22nd March 2021"), std::string::npos);
  EXPECT_NE(text.find("£1.50 per share"), std::string::npos);
  EXPECT_NE(text.find("waive 100% of"), std::string::npos);
}

// Dividend 3 here has no waiver rows, so there is no deed to print.
TEST_F(DividendDocumentsTest, NoWaiversNoDeeds) {
  addDividend(3, 1, day(30, 4, 2021), day(22, 3, 2021), "1", "10");
  handOver(3);
  tq::PRINT_DEEDSOFWAIVER();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{kNoInformation});
}

// The final dividend is paid on DIVIDATE_FROM and the interim on DIVIDATE_TO; both are listed, so
// the window's ends count, while the 2023 dividend is left out.
TEST_F(DividendDocumentsTest, CompanyHistoryForAllAndForOneMember) {
  addDividend(4, 1, day(30, 9, 2021), day(1, 9, 2021), "0.1", "0", "Interim 2021");
  addDividend(5, 1, day(30, 9, 2023), day(1, 9, 2023), "0.1", "0", "Outside the window");
  tq::DIVIDATE_FROM = day(30, 4, 2021);
  tq::DIVIDATE_TO = day(30, 9, 2021);
  tq::PRINT_DIVI_HISTORY_COMPANY("");
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  std::string text = lastText();
  EXPECT_NE(text.find("Dividends Paid for all Shareholders"), std::string::npos);
  EXPECT_NE(text.find("Final dividend 2021"), std::string::npos);
  EXPECT_NE(text.find("Interim 2021"), std::string::npos);
  EXPECT_EQ(text.find("Outside the window"), std::string::npos);
  EXPECT_NE(text.find("(After dividend waivers)"), std::string::npos);

  handed.clear();
  // Cedar (M3) waived nothing, so its history carries no waiver note though the company's does.
  tq::PRINT_DIVI_HISTORY_COMPANY("M3");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(lastText().find("(After dividend waivers)"), std::string::npos) << "only this member's waivers count";
  handed.clear();
  tq::PRINT_DIVI_HISTORY_COMPANY("M1");
  ASSERT_EQ(handed.size(), 1u);
  text = lastText();
  EXPECT_NE(text.find("Dividends Paid for John Smith"), std::string::npos) << text;
  EXPECT_NE(text.find("(After dividend waivers)"), std::string::npos);

  handed.clear();
  // With the fixture's dates answer set to Y, the history hands nothing to print.
  datesAnswer = "Y";
  tq::PRINT_DIVI_HISTORY_COMPANY("");
  EXPECT_TRUE(handed.empty());
}

// The ranking shares at the 22 March registration date are 1,000 + 500 + 0 = 1,500, Ann's full
// waiver not taking hers out; the rate is shown to eight places.
TEST_F(DividendDocumentsTest, ShareClassHistoryCountsRankingShares) {
  tq::SH_ID = 1;
  tq::DIVIDATE_FROM = day(1, 1, 2021);
  tq::DIVIDATE_TO = day(31, 12, 2021);
  tq::PRINT_DIVI_HISTORY_SHARETYPE();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  const std::string text = lastText();
  EXPECT_NE(text.find("Final dividend 2021"), std::string::npos);
  EXPECT_NE(text.find("1,500"), std::string::npos) << text;
  EXPECT_NE(text.find("£1.50000000"), std::string::npos);
}

// When both dates are 0 the end becomes the given day and the start 1 January 1900; dates already
// set are left alone.
TEST(DiviDates, Defaults) {
  int32_t from = 0, to = 0;
  tq::divi_dates::defaults(from, to, 50000);
  EXPECT_EQ(to, 50000);
  EXPECT_EQ(from, rt::makeDate(1, 1, 1900));
  from = 10, to = 20;
  tq::divi_dates::defaults(from, to, 50000);
  EXPECT_EQ(from, 10);
  EXPECT_EQ(to, 20);
}

}  // namespace
