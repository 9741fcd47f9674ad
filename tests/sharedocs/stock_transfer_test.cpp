// The stock transfer form: the two entries of a transfer checked against
// each other, refusals that print nothing, and the two pages of a good one.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "reports/sharedocs/margins.h"
#include "reports/sharedocs/stock_transfer.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "sharedocs_fixture.h"

namespace {

// Member 2's record is given "Mr" and "Brown" in its user fields, and the good transfer prints
// these as the joint transferee "& Mr Brown". Person 2 is a title and surname with no forenames.
class StockTransferTest : public ShareDocsTest {
 protected:
  void SetUp() override {
    ShareDocsTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
    addPerson(1, "Mr", "John", "Smith");
    addPerson(2, "Mrs", "", "Brown");
    addMember(1, "F1", 1);
    addMember(2, "F2", 2);
    {
      rt::TableUse use(MEMBERS);
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = "M2";
      ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
      MEM.USER_1 = "Mr";
      MEM.USER_3 = "Brown";
      ASSERT_EQ(MEMBERS.put(), 0);
    }
    addShareType(1, "Ordinary shares");
    // The hand-over globals choose the company and transfer T1, turn the presenter off and leave
    // unregistered transfers out. Tests change CANCEL2 and TRANSFERNO for each case.
    tq::COID = std::to_string(kCompany);
    tq::TRANSFERNO = "T1";
    tq::STOCK_CO_NAME = "FIXTURE HOLDINGS LIMITED";
    tq::CANCEL2 = 0;
    tq::PRESENTER_FLAG = 0;
    GLO::INCLUDEUNREGISTEREDTX = 0;
  }
  // Adds the transferor's entry for member 1 as a negative movement and the transferee's entry for
  // member 2 under the same number. The two dates can differ so that a date mismatch can be built.
  void transfer(long long shares, int32_t fromDate, int32_t toDate, const std::string& number = "T1",
                bool unregistered = false) {
    addMovement(1, 1, fromDate, -shares, number, unregistered, kCompany, "Transfer");
    addMovement(2, 1, toDate, shares, number, unregistered, kCompany, "Transfer");
  }
};

TEST_F(StockTransferTest, GoodTransferPrintsTwoPagesWithTheNumberInWords) {
  // Member 1 holds 1000 before the transfer, so the 250 moved comes out of an existing holding.
  addMovement(1, 1, day(1, 1, 2020), 1000);
  transfer(250, day(5, 5, 2021), day(5, 5, 2021));
  tq::STOCK_TRANSFER();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].companyId, kCompany);
  EXPECT_EQ(lastPages(), 2);
  const std::string text = lastText();
  // The form writes the 250 shares in words.
  EXPECT_NE(text.find("Two Hundred Fifty"), std::string::npos) << text;
  EXPECT_NE(text.find("Mr John Smith"), std::string::npos);
  EXPECT_NE(text.find("Mrs Brown"), std::string::npos) << "a title without forenames, then the surname";
  EXPECT_NE(text.find("& Mr Brown"), std::string::npos) << "the joint transferee";
  EXPECT_NE(text.find("Ordinary shares"), std::string::npos);
  EXPECT_NE(text.find("FORM OF CERTIFICATE REQUIRED WHERE TRANSFER IS EXEMPT"), std::string::npos);
}

TEST_F(StockTransferTest, RefusalsPrintNothing) {
  // Each transfer number sets up one refusal. T3 has three entries and T4 has one, and T9 has
  // none. T5's dates differ, T6 moves -100 against 90, and T7 is unregistered.
  transfer(100, day(5, 5, 2021), day(5, 5, 2021));
  addMovement(2, 1, day(5, 5, 2021), 10, "T3", false, kCompany, "Transfer");
  addMovement(1, 1, day(5, 5, 2021), -10, "T3", false, kCompany, "Transfer");
  addMovement(1, 1, day(5, 5, 2021), -10, "T3", false, kCompany, "Transfer");
  addMovement(2, 1, day(5, 5, 2021), 10, "T4", false, kCompany, "Transfer");
  transfer(100, day(5, 5, 2021), day(6, 5, 2021), "T5");
  addMovement(1, 1, day(5, 5, 2021), -100, "T6", false, kCompany, "Transfer");
  addMovement(2, 1, day(5, 5, 2021), 90, "T6", false, kCompany, "Transfer");
  transfer(100, day(5, 5, 2021), day(5, 5, 2021), "T7", true);
  struct Case {
    uint8_t cancel2;
    const char* number;
    const char* message;
  } cases[] = {
      {1, "T1", "Non Transfer: The selected entry is not a Transfer - A Stock Transfer Form cannot therefore be printed"},
      {0, "", "No Transfer Selected: No transfer selected.  The form will not be printed."},
      {0, "T3",
       "Too many transfers: There are 3 transfers with a transfer no. of T3. In order to print a stock transfer form "
       "there must be 2 entries.  The form will therefore not be printed."},
      {0, "T4",
       "Too few transfers: There is only 1 transfer with a transfer no. of T4. In order to print a stock transfer form "
       "there must be 2 entries.  The form will therefore not be printed."},
      {0, "T9",
       "Too few transfers: There are no transfers with a transfer no. of T9. In order to print a stock transfer form "
       "there must be 2 entries.  The form will therefore not be printed."},
      {0, "T5",
       "Date Inconsistency: The transferor date is 5/5/2021 whereas the transferee date is 6/5/2021.  The form "
       "will therefore not be printed."},
      {0, "T6",
       "No. Shares Inconsistency: The transferor number of shares is -100 whereas the transferee number of shares is "
       "90.  The form will therefore not be printed."},
      {0, "T7",
       "Unregistered Transfer: The transfer with a transfer no. of T7 is not registered, so the form will not be "
       "printed.  Tick \"Include unregistered transfers\" to print it."},
  };
  // Clearing the messages for each case makes sure every refusal shows exactly its one message and
  // hands nothing over.
  for (const Case& c : cases) {
    rt::headless::clearMessages();
    tq::CANCEL2 = c.cancel2;
    tq::TRANSFERNO = c.number;
    tq::STOCK_TRANSFER();
    EXPECT_TRUE(handed.empty()) << c.number;
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
  }
  rt::headless::clearMessages();
  tq::CANCEL2 = 0;
  tq::TRANSFERNO = "T1";
  // A margin answer of "Y" cancels the good transfer T1 without any message.
  marginsAnswer = "Y";
  tq::STOCK_TRANSFER();
  EXPECT_TRUE(handed.empty()) << "the margin window cancelled";
  EXPECT_TRUE(messages().empty());
  marginsAnswer = "N";
  // Once unregistered transfers are included, T7 prints; the flag is reset afterwards for later
  // tests.
  GLO::INCLUDEUNREGISTEREDTX = 1;
  tq::TRANSFERNO = "T7";
  tq::STOCK_TRANSFER();
  EXPECT_EQ(handed.size(), 1u) << "unregistered entries taken when asked for";
  GLO::INCLUDEUNREGISTEREDTX = 0;
}

// The text is trimmed and returned only when all three amounts are zero. holderBlock ends every
// line with CRLF, puts a joint holder under the name, and adds the address exactly as given.
TEST(StockTransferRules, ConsiderationWordsAndHolderBlock) {
  using namespace tq::stock_transfer;
  rt::Decimal zero, ten(10);
  EXPECT_EQ(considerationWords(zero, zero, zero, "Gift  "), "Gift");
  EXPECT_EQ(considerationWords(zero, ten, zero, "Gift"), "");
  EXPECT_EQ(considerationWords(ten, zero, zero, "Gift"), "");
  EXPECT_EQ(holderBlock("Mr John Smith", "", "1 High St\r\nLeeds\r\n"), "Mr John Smith\r\n1 High St\r\nLeeds\r\n");
  EXPECT_EQ(holderBlock("Mr John Smith", "& Mrs Smith", ""), "Mr John Smith\r\n& Mrs Smith\r\n");
}

}  // namespace

namespace {

// The margins come from the "Report Margins" section of tessalon.ini, and negative values are
// allowed. They are saved at two places. Both globals are zeroed at the end so that later tests
// start from zero margins.
TEST_F(StockTransferTest, MarginsAreReadFromAndSavedToTheReportMarginsSection) {
  rt::putIni("Report Margins", "topmargin", "0.25", "tessalon.ini");
  rt::putIni("Report Margins", "leftmargin", "-0.1", "tessalon.ini");
  tq::sharedocs::margins::readReportMargins();
  EXPECT_EQ(tq::TOP_MARGIN.value().toString(2), "0.25");
  EXPECT_EQ(tq::LEFT_MARGIN.value().toString(2), "-0.10");
  tq::LEFT_MARGIN = rt::Decimal::fromText("0.5");
  tq::sharedocs::margins::saveReportMargins();
  EXPECT_EQ(rt::getIni("Report Margins", "leftmargin", "", "tessalon.ini"), "0.50");
  tq::TOP_MARGIN = tq::LEFT_MARGIN = rt::Decimal(0);
}

}  // namespace
