// The share reorganisation print-out: the exchange text, remainder values and totals.
#include <gtest/gtest.h>

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/reorganisation.h"
#include "reports/sharedocs/reorganisation_printout.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"
#include "sharedocs_fixture.h"

namespace {

using namespace tq::reorganisation;

// The date reaches the note as the number text of the date and prints as dd/mm/yyyy; the text "0"
// prints nothing after "as at". With a last argument of "1" the remainder line is added, with the
// price at six places. A second new share type adds an "AND" line with its own count.
TEST(ReorganisationNote, ExchangeLines) {
  const std::string date = std::to_string(rt::makeDate(31, 12, 2010));
  EXPECT_EQ(exchangeNote("Ordinary", "A Ordinary", "", "1.5", "3", "4", "0", date, "1"),
            "For every 3 Ordinary as at 31/12/2010\r\nExchange for:\r\n4 A Ordinary\r\nRemainder shares redeemed for "
            "1.500000 per share");
  EXPECT_EQ(exchangeNote("Ordinary", "A Ordinary", "B Ordinary", "1.5", "3", "4", "2", "0", "0"),
            "For every 3 Ordinary as at \r\nExchange for:\r\n4 A Ordinary\r\nAND\r\n2 B Ordinary");
}

TEST(ReorganisationNote, RemainderValueRoundsHalfAwayFromZero) {
  EXPECT_EQ(remainderValue(rt::Decimal::fromText("1.5"), 2).toString(2), "3.00");
  EXPECT_EQ(remainderValue(rt::Decimal::fromText("0.125"), 1).toString(2), "0.13");
  EXPECT_EQ(remainderValue(rt::Decimal::fromText("0.333333"), 3).toString(2), "1.00");
  EXPECT_EQ(remainderValue(rt::Decimal::fromText("1.5"), 0).toString(2), "0.00");
}

class ReorganisationTest : public ShareDocsTest {};

// The rows go in out of name order, so the output has to be sorted by member name. The old shares
// total 10 + 1100 = 1,110, and the remainders are worth 1 × 1.5 + 2 × 1.5 = 4.50.
TEST_F(ReorganisationTest, MembersInNameOrderWithTotals) {
  rt::TableUse work(REORGANISATION);
  auto row = [](const char* name, const char* folio, int old, int reorganised, int remainder, int new1) {
    REORGANISATION.clear();
    REO.MEMBERNAME = name;
    REO.MEMBERFOLIO = folio;
    REO.NOOLDSHARES = old;
    REO.NOSHARESREORGANISED = reorganised;
    REO.NOREMAINDER = remainder;
    REO.NONEWSHARES_1 = new1;
    ASSERT_EQ(REORGANISATION.add(), 0);
  };
  row("Zed Smith", "F9", 10, 9, 1, 12);
  row("Ann Jones", "F2", 1100, 1098, 2, 1464);
  // COMPANY is cleared and given only a name, and the PDF goes out with company id 0.
  COMPANY.clear();
  COM.NAME = "FIXTURE HOLDINGS LIMITED";
  tq::PRINTREORGANISATIONWIZARD("Ordinary", "A Ordinary", "", "1.5", "3", "4", "0",
                                std::to_string(rt::makeDate(31, 12, 2010)), "1", "Paid and unpaid: none");
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].companyId, 0);
  const std::string text = lastText();
  EXPECT_LT(text.find("Ann Jones"), text.find("Zed Smith"));
  EXPECT_NE(text.find("1,110"), std::string::npos) << text;
  EXPECT_NE(text.find("4.50"), std::string::npos) << "3.00 + 1.50";
  EXPECT_NE(text.find("Paid and unpaid: none"), std::string::npos);
  EXPECT_NE(text.find("Share Reorganisation Calculations"), std::string::npos);
}

// An empty work table ends the run with no PDF and no message.
TEST_F(ReorganisationTest, EmptyWorkTablePrintsNothingAndSaysNothing) {
  rt::TableUse work(REORGANISATION);
  tq::PRINTREORGANISATIONWIZARD("Ordinary", "A", "", "1", "1", "1", "0", "0", "0", "");
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(messages().empty());
}

}  // namespace
