// Sections 6 and 7 over one company's movements: allotments and transfers by
// class and kind with their totals, and each member's holding as at TO_DATE.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "registers_fixture.h"
#include "reports/registers/allotments.h"
#include "reports/registers/shareholder_balances.h"
#include "runtime/storage/open_protocol.h"

namespace {

// Builds one private company with a single Ordinary class (share type 1) and three members, then
// places movements on both edges of the period the tests expect (1/1/2020 to 31/12/2020): on
// FROM_DATE, on TO_DATE, a day after, years before, and one unregistered. Each reference string
// (A1, T1, B1…) is what the tests later search for in the PDF text.
class MovementSectionsTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.TYPECOMPANY = "Private Limited"; });
    addShareType(1, "Ordinary");
    addPerson(1, "Mr", "Adam", "Ash");
    addPerson(2, "Ms", "Beth", "Birch");
    addPerson(3, "", "Carl", "Cedar");
    addMember(1, "F1", 1);
    addMember(2, "F2", 2);
    addMember(3, "F3", 3, 0, day(31, 12, 2020));  // ceased on TO_DATE
    {
      // Reopens member F2 by its key and adds the second holder's names, so the balances list can
      // print "& Bob Birch". An ASSERT failing here returns from SetUp at once and leaves the rest
      // of the movements unwritten.
      rt::TableUse use(MEMBERS);
      MEMBERS.clear();
      MEM.MEMBERID = "F2";
      MEM.COMPANYID = kCompany;
      ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
      MEM.USER_2 = "Bob";
      MEM.USER_3 = "Birch";
      ASSERT_EQ(MEMBERS.put(), 0);
    }
    addMovement(1, 1, day(1, 1, 2020), 100, "A1", false, kCompany, "Allotment", "0.125");  // on FROM_DATE
    addMovement(2, 1, day(31, 12, 2020), 50, "A2");                                       // on TO_DATE
    addMovement(3, 1, day(1, 6, 2020), 30, "A3");
    // T1 is written as two rows on the same date, -100 on member 1 and +100 on member 2, so the
    // transfer shows under one reference while each holding moves by its own row.
    addMovement(1, 1, day(1, 7, 2020), -100, "T1", false, kCompany, "Transfer");
    addMovement(2, 1, day(1, 7, 2020), 100, "T1", false, kCompany, "Transfer");
    addMovement(2, 1, day(2, 7, 2020), 7, "T2", true, kCompany, "Transfer");     // unregistered
    addMovement(1, 1, day(1, 1, 2021), 9, "A9");                                 // a day after TO_DATE
    // Dated before FROM_DATE, B1 stays out of the period list but still counts towards the
    // holdings as at TO_DATE, and appears under its own heading once all dates are shown.
    addMovement(1, 1, day(1, 1, 2015), 5, "B1", false, kCompany, "Balance B/Fwd");  // before FROM_DATE
  }
};

// kindHeading puts the kind before the class name, trimming the class ("Ordinary " gives "…of
// Ordinary"), except for balances brought forward, where the class comes first; any unknown kind
// falls back to "Other movements of". secondHolder with a blank title still joins forenames and
// surname after "& ", and all-blank names give an empty line.
TEST(KindHeading, Table) {
  using tq::registers::kindHeading;
  EXPECT_EQ(kindHeading("Allotment", "Ordinary "), "Allotments of Ordinary");
  EXPECT_EQ(kindHeading("Transfer", "Ordinary"), "Transfers of Ordinary");
  EXPECT_EQ(kindHeading("Purchase Own Shares", "Ordinary"), "Purchase of own Shares of Ordinary");
  EXPECT_EQ(kindHeading("Reorganisation", "Ordinary"), "Reorganisation of Ordinary");
  EXPECT_EQ(kindHeading("Balance B/Fwd", "Ordinary"), "Ordinary - Balances Brought Forward");
  EXPECT_EQ(kindHeading("Other", "Ordinary"), "Other movements of Ordinary");
  EXPECT_EQ(tq::registers::secondHolder("", "Bob", "Birch"), "& Bob Birch");
  EXPECT_EQ(tq::registers::secondHolder("", "", ""), "");
}

TEST_F(MovementSectionsTest, AllotmentsPeriodKindsAndTotals) {
  // FLAG 0 keeps only registered movements dated within the period, both ends included.
  tq::FLAG = 0;
  tq::PRINT_LIST_ALLOTMNTS();
  std::string text = pdfText(partFile("Print_list_allotments.pdf"));
  EXPECT_NE(text.find("For the Period 1/1/2020 to 31/12/2020"), std::string::npos) << text;
  EXPECT_NE(text.find("A1"), std::string::npos) << "on FROM_DATE";
  EXPECT_NE(text.find("A2"), std::string::npos) << "on TO_DATE";
  EXPECT_EQ(text.find("A9"), std::string::npos) << "a day after";
  EXPECT_EQ(text.find("B1"), std::string::npos) << "before the period";
  EXPECT_EQ(text.find("T2"), std::string::npos) << "unregistered";
  // The allotments heading must exist and come before the transfers heading, so kinds are grouped
  // in that order within the class.
  size_t allotments = text.find("Allotments of Ordinary"), transfers = text.find("Transfers of Ordinary");
  ASSERT_NE(allotments, std::string::npos);
  EXPECT_LT(allotments, transfers);
  EXPECT_NE(text.find("0.125"), std::string::npos);
  // 180 is 100 (A1) + 50 (A2) + 30 (A3); transfers and the out-of-period rows add nothing to this
  // figure.
  EXPECT_NE(text.find("180"), std::string::npos) << "allotments 100 + 50 + 30";
  EXPECT_NE(text.find("Total movements"), std::string::npos);
  EXPECT_NE(text.find("F1: Adam Ash"), std::string::npos);
  // "6.1" is the section's numbering on the printed pages.
  EXPECT_NE(text.find("6.1"), std::string::npos);

  // With the date window gone, A9 after the period and B1 before it both print, but the registered
  // check still applies on its own.
  tq::FLAG = 1;  // the directors' tick is the all-dates switch here
  tq::PRINT_LIST_ALLOTMNTS();
  text = pdfText(partFile("Print_list_allotments.pdf"));
  EXPECT_NE(text.find("For All Entries (regardless of dates)"), std::string::npos);
  EXPECT_NE(text.find("A9"), std::string::npos);
  EXPECT_NE(text.find("Ordinary - Balances Brought Forward"), std::string::npos);
  EXPECT_EQ(text.find("T2"), std::string::npos) << "unregistered, whatever the dates";
}

TEST_F(MovementSectionsTest, HoldingsAsAtToDate) {
  // Holdings are taken as at TO_DATE, so A9 (a day later) is outside them while B1 (years before)
  // is inside.
  tq::PRINT_SHAREHOLDER_BALANCES();
  std::string text = pdfText(partFile("Print_shareholder_balances.pdf"));
  EXPECT_NE(text.find("List of Members (including shareholdings)"), std::string::npos) << text;
  EXPECT_NE(text.find("Shareholding as at"), std::string::npos);
  EXPECT_NE(text.find("Adam Ash"), std::string::npos) << "transferred all away: listed with 0";
  EXPECT_NE(text.find("& Bob Birch"), std::string::npos);
  EXPECT_NE(text.find("150"), std::string::npos) << "Birch: 50 + 100, the unregistered 7 not counted";
  // 157 would be 150 plus the unregistered 7 of T2, so its absence shows T2 is left out of Birch's
  // holding.
  EXPECT_EQ(text.find("157"), std::string::npos);
  EXPECT_EQ(text.find("Cedar"), std::string::npos) << "ceased on TO_DATE";
  EXPECT_NE(text.find("7.1"), std::string::npos);

  // M_FLAG 1 brings back members who ceased on TO_DATE, so Cedar's 30 from A3 now enters both the
  // list and the class total.
  tq::M_FLAG = 1;
  tq::PRINT_SHAREHOLDER_BALANCES();
  text = pdfText(partFile("Print_shareholder_balances.pdf"));
  EXPECT_NE(text.find("Cedar"), std::string::npos);
  EXPECT_NE(text.find("185"), std::string::npos) << "class total 5 + 0 + 150 + 30";
}

}  // namespace
