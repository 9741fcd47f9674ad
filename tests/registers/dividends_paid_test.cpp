// Section 9, dividends paid in the period with the shares that ranked.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "registers_fixture.h"
#include "reports/registers/dividends_paid.h"
#include "runtime/storage/open_protocol.h"

namespace {

// Every dividend is on share type 1 at rate 0.125; the test varies only the paid date, the
// registered date and the description.
void addDividend(int32_t id, int32_t paid, int32_t registered, const std::string& description) {
  rt::TableUse use(DIVIDENDS);
  DIVIDENDS.clear();
  DIV.DIVIID = id;
  DIV.COID = kCompany;
  DIV.SHARETYPEID = 1;
  DIV.DATE = paid;
  DIV.REGISTERED_DATE = registered;
  DIV.RATE = rt::Decimal::fromText("0.125");
  DIV.DESCRIPTION = description;
  ASSERT_EQ(DIVIDENDS.add(), 0) << DIVIDENDS.errorText();
}

// Shares rank when acquired on or before the registered date, still held after it (no cease date,
// or one after it), registered and not waived: at 1000, shares ceasing on 1000 do not rank but
// shares ceasing on 1001 do.
TEST(RanksForDividend, Table) {
  using tq::registers::ranksForDividend;
  const int32_t reg = 1000;
  EXPECT_TRUE(ranksForDividend(reg, false, 0, false, reg));
  EXPECT_FALSE(ranksForDividend(reg + 1, false, 0, false, reg)) << "bought after the registered date";
  EXPECT_FALSE(ranksForDividend(500, false, reg, false, reg)) << "ceased on the registered date";
  EXPECT_TRUE(ranksForDividend(500, false, reg + 1, false, reg)) << "ceased the day after";
  EXPECT_FALSE(ranksForDividend(500, false, 0, true, reg)) << "waives";
  EXPECT_FALSE(ranksForDividend(500, true, 0, false, reg)) << "unregistered";
}

class DividendsPaidTest : public RegistersTest {};

TEST_F(DividendsPaidTest, PeriodRankingAndMergedDuplicates) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  addShareType(1, "Ordinary");
  addPerson(1, "", "A", "Ash");
  addMember(1, "F1", 1);
  addMember(2, "F2", 1, 0, day(30, 6, 2020));  // ceased on the registered date
  addMember(3, "F3", 1);
  {
    // Member F3 is read back by folio and N_1 set to 1, the waiver the ranking rule excludes.
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = "F3";
    MEM.COMPANYID = kCompany;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    MEM.N_1 = 1;  // waives
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  // Only 1,000 shares rank: F2 ceased on the registered date, F3 waives, and F1's further 20 came
  // after the registered date, so the total is not 1,020.
  addMovement(1, 1, day(1, 1, 2019), 1000, "A1");
  addMovement(2, 1, day(1, 1, 2019), 300, "A2");
  addMovement(3, 1, day(1, 1, 2019), 50, "A3");
  addMovement(1, 1, day(1, 7, 2020), 20, "A4");  // after the registered date
  // Dividends paid on the from date and on the to date are included, and the one paid on 1/1/2021
  // is not; the two on the to date differ only in description.
  addDividend(1, day(1, 1, 2020), day(30, 6, 2020), "Interim on the from date");
  addDividend(2, day(31, 12, 2020), day(30, 6, 2020), "Final on the to date");
  addDividend(3, day(31, 12, 2020), day(30, 6, 2020), "Special on the to date");
  addDividend(4, day(1, 1, 2021), day(30, 6, 2020), "Outside");
  tq::PRINT_DIVI_HISTORY_COMPANY_2();
  std::string text = pdfText(partFile("Print_divi_history_company_2.pdf"));
  EXPECT_NE(text.find("List of Dividends Paid for all Shareholders"), std::string::npos) << text;
  EXPECT_NE(text.find("Interim on the from date"), std::string::npos);
  EXPECT_EQ(text.find("Outside"), std::string::npos);
  EXPECT_NE(text.find("1,000"), std::string::npos) << "only Ash's 1,000 ranks";
  size_t first = text.find("Final on the to date");
  ASSERT_NE(first, std::string::npos);
  // The "Final" entry must appear just once in the whole text.
  EXPECT_EQ(text.find("Final on the to date", first + 1), std::string::npos);
  EXPECT_NE(text.find("Special on the to date"), std::string::npos) << "a dividend differing in a field is its own entry";
  // The rate prints with eight decimal places.
  EXPECT_NE(text.find("0.12500000"), std::string::npos);
  EXPECT_NE(text.find("9.1"), std::string::npos);
  // With section 9's print switch off, no part is written.
  tq::REGISTER_PRINT_9 = 0;
  tq::PRINT_DIVI_HISTORY_COMPANY_2();
  EXPECT_FALSE(partExists("Print_divi_history_company_2.pdf"));
}

}  // namespace
