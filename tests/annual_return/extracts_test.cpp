// The processes that fill the work tables and the 363a share-capital files
// from the registers at the return date.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/arsec.h"
#include "dictionary/tables/work_files/arshares.h"
#include "main/annual_return/efile_extracts.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/work_tables.h"
#include "reports/registers/significant_holdings.h"
#include "return_fixture.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;

class ExtractsTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    addCompanyWithPresenter();
    // The return date is 31/3/2009 unless a test sets another one, and the work tables must exist
    // before any extract runs.
    ARDATE = day(31, 3, 2009);
    ASSERT_TRUE(annual_return::ensureWorkTables());
  }
  // Reads the rows of one export file that the extracts write under temp/efile.
  std::vector<std::string> file(const std::string& name) { return rowsOf(temp + "/efile/" + name); }
  void runShareExtracts() {
    // The holding and issued-share tables stay open for the whole run. For a traded PLC,
    // significant holdings are filled in first, with a threshold of 500, before the four extracts
    // run in this order.
    rt::TableUse held(SHAREMEMHOLDING), issued(SHARETYPEISSUED);
    if (annual_return::tradedPlc(COM.TYPECOMPANY.view(), COM.TRADEDPLC == 1))
      POPULATESIGNIFICANTHOLDINGS("7", MOVEMENTS_FROM, ARDATE, 500);
    Extract_ef363a_members();
    extract_ef363a_sharetypes();
    Extract_ef363a_currencies();
    Extract_ef363a_movements();
  }
};

TEST_F(ExtractsTest, OfficersInOfficeAtTheReturnDate) {
  person(1, "Adams", "Ann", day(5, 3, 1960));
  person(2, "Brown", "Bob");
  person(3, "Clark", "Cy");
  person(4, "Dunn", "Di");
  person(5, "Evans", "Ed");
  person(6, "Ford", "Fay");
  person(7, "Gray", "Gus");
  person(8, "Hale", "Hal");
  officer(1, 1, "Director", day(1, 1, 2000));
  officer(2, 2, "Director", ARDATE);                     // appointed on the date: in
  officer(3, 3, "Director", day(1, 1, 2000), ARDATE);    // left on the date: out
  // Dunn left on 1/4/2009, after the return date, so Dunn is still in office.
  officer(4, 4, "Director", day(1, 1, 2000), day(1, 4, 2009));
  officer(5, 5, "Director", day(1, 1, 2000));
  officer(6, 6, "Director", day(1, 4, 2009));            // appointed after: out
  officer(7, 7, "Director", day(1, 1, 2000));
  officer(8, 8, "Company Secretary", day(1, 1, 2000));
  {
    rt::TableUse use(OTHERDIRECTORSHIPS);
    const struct {
      int id;
      const char* name;
      int32_t to;
    } others[] = {{1, "Old Ltd", day(31, 3, 2004)}, {1, "Recent Ltd", day(1, 4, 2004)}, {1, "Current Ltd", 0}};
    for (const auto& o : others) {
      OTHERDIRECTORSHIPS.clear();
      OTH.DIRECTORID = o.id;
      OTH.COMPANY_NAME = o.name;
      OTH.FROM_DATE = day(1, 1, 1990);
      OTH.TO_DATE = o.to;
      ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
    }
  }
  FindDirectorsandSec();
  FindContinuedDirectors(0, 1);
  rt::TableUse dirs(ARDIRECTORS), secs(ARSEC), cont(ARDCONT);
  std::vector<std::string> names;
  ARDIRECTORS.clear();
  ARDIRECTORS.set(ARD.NAMEKEY);
  while (ARDIRECTORS.next() == 0) {
    names.push_back(ARD.SURNAME.clip());
    if (ARD.SURNAME.clip() == "Adams") {
      EXPECT_EQ(ARD.OTHERDIRECTORSHIP1.clip(), "Current Ltd");
      EXPECT_EQ(ARD.OTHERDIRECTORSHIP2.clip(), "Recent Ltd") << "the one ended exactly five years before drops";
    } else {
      EXPECT_EQ(ARD.OTHERDIRECTORSHIP1.clip(), "* None *");
    }
  }
  // Directors come out in name-key order. Clark (left on the date) and Ford (appointed after it)
  // are missing, and Hale goes to the secretaries table instead.
  EXPECT_EQ(names, (std::vector<std::string>{"Adams", "Brown", "Dunn", "Evans", "Gray"}));
  ARSEC.clear();
  ASSERT_EQ(ARSEC.set(), 0);
  ASSERT_EQ(ARSEC.next(), 0);
  EXPECT_EQ(ARSEC.SURNAME.clip(), "Hale");
  // The secretary row leaves date of birth and nationality blank.
  EXPECT_EQ(ARSEC.DATE_BIRTH, 0);
  EXPECT_EQ(ARSEC.NATIONAILTY.clip(), "");
  // Five directors: one row with the third and fourth, one with the fifth alone.
  std::vector<std::string> slots;
  ARDCONT.clear();
  ARDCONT.set(ARDCONT.NAMEKEY);
  while (ARDCONT.next() == 0)
    slots.push_back(ARDCONT.SURNAME1.clip() + "/" + ARDCONT.SURNAME2.clip() + " " + ARDCONT.DOB_DAY1.clip() +
                    ARDCONT.DOB_MONTH1.clip() + ARDCONT.DOB_YEAR1.clip() + " " + ARDCONT.DOB_DAY2.clip());
  // Directors with no date of birth show underscore fill in the day, month and year slots, and the
  // second slot of the last row is empty.
  EXPECT_EQ(slots, (std::vector<std::string>{"Dunn/Evans ______ __", "Gray/ ______ __"}));
}

TEST_F(ExtractsTest, IssuedSharesAndCurrencies) {
  person(1, "Smith", "John");
  member("1", 1);
  // Value is number times nominal: Preference 30 × 0.50 = 15.00 and Euro A 5 × 2 = 10.00. The
  // Cancelled class nets to 0 and is left out.
  shareClass(10, "Ordinary", "1.000000");
  shareClass(11, "Preference", "0.50", "GBP");
  shareClass(12, "Euro A", "2", "EUR");
  shareClass(13, "Euro B", "1", "EUR");
  shareClass(14, "Cancelled", "1");
  movement(1, "1", 10, day(1, 1, 2005), 100);
  movement(2, "1", 11, day(1, 1, 2005), 30);
  movement(3, "1", 12, day(1, 1, 2005), 5);
  movement(4, "1", 13, day(1, 1, 2005), 7);
  movement(5, "1", 14, day(1, 1, 2005), 10);
  movement(6, "1", 14, day(1, 2, 2005), -10, "Transfer");
  // The Ordinary count stays at 100 because the allotment after the return date and the
  // unregistered one are both ignored.
  movement(7, "1", 10, day(1, 4, 2009), 1000);            // after the return date
  movement(8, "1", 10, day(1, 2, 2009), 500, "Allotment", 1);  // unregistered
  FindShareNumbers();
  {
    rt::TableUse use(ARSHARES);
    std::vector<std::string> rows;
    ARSHARES.clear();
    ARSHARES.set(ARS.CLASSKEY);
    while (ARSHARES.next() == 0)
      rows.push_back(ARS.CLASS.clip() + " " + ARS.NUMBER.toString() + " " + ARS.VALUE.toString() + " " +
                     ARS.CURRENCY.clip());
    EXPECT_EQ(rows, (std::vector<std::string>{"Euro A 5 10.00 EUR", "Euro B 7 7.00 EUR", "Ordinary 100 100.00 GBP",
                                              "Preference 30 15.00 GBP"}));
  }
  runShareExtracts();
  EXPECT_EQ(file("ef363sc1.exp"), (std::vector<std::string>{"|Euro A|,|EUR|,|5|,|10.00|,||,||",
                                                            "|Euro B|,|EUR|,|7|,|7.00|,||,||",
                                                            "|Ordinary|,|GBP|,|100|,|100.00|,||,||",
                                                            "|Preference|,|GBP|,|30|,|15.00|,||,||"}));
  EXPECT_EQ(EF363A_NOSHARETYPES, 4);
  // 100 + 30 + 5 + 7 = 142 shares across the four classes.
  EXPECT_EQ(EF363A_TOTAL_NOSHARES.toString(), "142");
  // Blank currency and "GBP" give one GBP record; EUR comes first.
  EXPECT_EQ(file("ef363sc2.exp"), (std::vector<std::string>{"|12|,|17.00|,|EUR|", "|130|,|115.00|,|GBP|"}));
  EXPECT_EQ(EF363A_NOCURRENCIES.toString(), "2");
}

TEST_F(ExtractsTest, ClassesWithoutACurrencyGiveGbpLast) {
  person(1, "Smith", "John");
  member("1", 1);
  shareClass(10, "Ordinary", "1");
  shareClass(12, "Euro A", "1", "EUR");
  movement(1, "1", 10, day(1, 1, 2005), 100);
  movement(2, "1", 12, day(1, 1, 2005), 5);
  runShareExtracts();
  // A class with no currency is counted as GBP, and that record still comes after EUR.
  EXPECT_EQ(file("ef363sc2.exp"), (std::vector<std::string>{"|5|,|5.00|,|EUR|", "|100|,|100.00|,|GBP|"}));
}

TEST_F(ExtractsTest, ShareholdersTransfersAndAddressProblems) {
  ARDATE = day(30, 9, 2008);  // before October 2008: every holder with an address
  MOVEMENTS_FROM = day(1, 4, 2008);
  person(1, "Smith", "John");
  person(2, "Jones", "Ann", 0, "1 Road", "", "");  // one address line only
  person(3, "Old", "Owen");
  person(4, "Gone", "Gail");
  member("1", 1);
  member("2", 2);
  member("3", 3);
  member("4", 4);
  shareClass(10, "Ordinary", "1");
  shareClass(11, "Preference", "1");
  movement(1, "1", 10, day(1, 1, 2005), 1000);
  movement(2, "3", 10, day(1, 1, 2005), 50);
  movement(3, "3", 10, day(1, 1, 2006), -50, "Transfer");  // all gone before the period
  movement(4, "1", 10, day(1, 1, 2006), 50, "Transfer");
  movement(5, "4", 10, day(1, 1, 2005), 40);
  movement(6, "4", 10, day(1, 5, 2008), -40, "Transfer");  // all gone in the period: listed with 0
  movement(7, "2", 10, day(1, 5, 2008), 40, "Transfer");
  movement(20, "1", 11, day(1, 6, 2008), 400);
  movement(30, "1", 11, day(2, 6, 2008), 400);
  // Four Preference transfers of 10 each on 3 to 6 April 2008, all within the period.
  for (int i = 0; i < 4; ++i) movement(40 + i, "1", 11, day(3, 4, 2009 - 1) + i, -10, "Transfer");
  movement(50, "2", 11, day(5, 5, 2008), 40, "Transfer");
  movement(51, "1", 10, day(3, 4, 2008), -250, "Transfer");
  movement(52, "2", 10, day(3, 4, 2008), 250, "Transfer");
  movement(53, "1", 10, day(4, 4, 2008), -5, "Transfer", 1);  // unregistered: nowhere
  runShareExtracts();
  const auto holders = file("ef363sc3.exp");
  ASSERT_EQ(holders.size(), 5u);
  // Smith's Ordinary balance is 1000 + 50 - 250 = 800, because the unregistered -5 is not counted.
  // Jones's is 40 + 250 = 290.
  EXPECT_NE(holders[0].find("|Smith|,|John|,||,||,|Ordinary|,|800|,|1 Mill Lane|"), std::string::npos);
  EXPECT_NE(holders[1].find("|Jones|,|Ann|,||,||,|Ordinary|,|290|"), std::string::npos);
  EXPECT_NE(holders[2].find("|Gone|,|Gail|,||,||,|Ordinary|,|0|"), std::string::npos);
  // Smith's Preference balance is 400 + 400 - 4 × 10 = 760. Old, who sold everything before the
  // period, gets no row.
  EXPECT_NE(holders[3].find("|Smith|,|John|,||,||,|Preference|,|760|"), std::string::npos);
  EXPECT_NE(holders[4].find("|Jones|,|Ann|,||,||,|Preference|,|40|"), std::string::npos);
  EXPECT_EQ(EF363A_NOMEMBERS, 5);
  // Jones's short address is reported once for each of Jones's two holding rows.
  EXPECT_EQ(ERRORLOG4.str(), "Member: Jones, Ann - Address must have at least 3 lines, including first line\r\n"
                             "Member: Jones, Ann - Address must have at least 3 lines, including first line\r\n");
  const auto transfers = file("ef363sc4.exp");
  ASSERT_EQ(transfers.size(), 6u);
  EXPECT_NE(std::find(transfers.begin(), transfers.end(), "|Ordinary|,|1|,|250|,|03/04/2008|,|Transfer|,|0|"),
            transfers.end());
  // The maximum is 4, which matches folio 1's four Preference transfers from the loop.
  EXPECT_EQ(EF363_MAXNOTRANSFERS, 4);
}

TEST_F(ExtractsTest, AHoldingWhoseMemberIsMissingHasBlankNames) {
  person(1, "Smith", "John");
  member("1", 1);
  shareClass(10, "Ordinary", "1");
  movement(1, "1", 10, day(1, 1, 2005), 100);
  movement(2, "9", 10, day(1, 1, 2005), 20);  // folio 9 has no member record
  ARDATE = day(31, 3, 2009);
  runShareExtracts();
  const auto holders = file("ef363sc3.exp");
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0].substr(0, 30), "|Smith|,|John|,||,||,|Ordinary");
  // The holding with no member gets blank name and address fields and does not repeat Smith's.
  EXPECT_EQ(holders[1].substr(0, 28), "||,||,||,||,|Ordinary|,|20|,") << "never the last member read";
}

TEST_F(ExtractsTest, ATradedPlcListsOnlyItsSignificantMembers) {
  COM.TYPECOMPANY = "PLC";
  // A traded PLC lists only holders that pass the significant-holdings run. Big holds 990 + 10 =
  // 1000 and is listed; Small drops to 20 - 10 = 10 and is not.
  COM.TRADEDPLC = 1;
  ASSERT_EQ(COMPANY.put(), 0);
  MOVEMENTS_FROM = day(1, 4, 2008);
  person(1, "Big", "Bea");
  person(2, "Small", "Sid", 0, "1 Road", "", "");
  member("1", 1);
  member("2", 2);
  shareClass(10, "Ordinary", "1");
  movement(1, "1", 10, day(1, 1, 2005), 990);
  movement(2, "2", 10, day(1, 1, 2005), 20);
  movement(3, "2", 10, day(1, 6, 2008), -10, "Transfer");
  movement(4, "1", 10, day(1, 6, 2008), 10, "Transfer");
  runShareExtracts();
  const auto holders = file("ef363sc3.exp");
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0].substr(0, 34), "|Big|,|Bea|,||,||,|Ordinary|,|1000");
  EXPECT_NE(holders[0].find("|1 Mill Lane|"), std::string::npos) << "a traded PLC gives addresses";
  EXPECT_TRUE(file("ef363sc4.exp").empty()) << "the small member's transfer is left out";
  EXPECT_NE(ERRORLOG4.str().find("Member: Small, Sid"), std::string::npos) << "still reported";
}

}  // namespace
