// The register of members: who is in the period, movements with a running
// balance in register order (after the to date too), unregistered ones left
// out, the class total, and the lines of companies without share capital.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "runtime/storage/open_protocol.h"
#include "registers_fixture.h"
#include "reports/registers/reg_members.h"
#include "reports/registers/reg_members_rules.h"

namespace {

// Runs the members register inside the shared register fixture, so each test reads back the text
// of the part file it produced.
class RegMembersTest : public RegistersTest {
 protected:
  // Calls the register procedure with the residential flag, then returns the PDF's text, or an
  // empty string when no part file exists, so a switched-off register compares equal to "".
  std::string run(uint8_t residential = 0) {
    tq::PRINT_REG_MEMBERS(residential);
    return partExists("Print_reg_members.pdf") ? pdfText(partFile("Print_reg_members.pdf")) : std::string();
  }
};

// Dates here are plain day numbers from 1000 to 2000. The table pins both edges: a member who
// ceased on the from date is out but one who ceased a day later is in, one who entered on the to
// date is in, and an entry date of zero counts as in. With all set the dates stop mattering, but a
// blank folio, empty or a single space, is not printed.
TEST(MemberInPeriod, BoundaryTable) {
  const int32_t from = 1000, to = 2000;
  struct Case {
    const char* name;
    const char* folio;
    int32_t entered, ceased;
    bool all, printed;
  } cases[] = {
      {"ceased on the from date", "F", 500, from, false, false},
      {"ceased a day after the from date", "F", 500, from + 1, false, true},
      {"entered on the to date", "F", to, 0, false, true},
      {"entered a day after the to date", "F", to + 1, 0, false, false},
      {"no entry date", "F", 0, 0, false, true},
      {"all members: ceased long before", "F", 10, 20, true, true},
      {"all members: blank folio", " ", 10, 0, true, false},
      {"blank folio", "", 1500, 0, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tq::registers::memberInPeriod(c.folio, c.entered, c.ceased, from, to, c.all), c.printed) << c.name;
}

// Each case gives the decimal places for a payable amount: 1 and 0.5 both get two, 0.125 gets its
// three, and one ten-millionth gets its seven.
TEST(PayablePlaces, AtLeastTwoAtMostSeven) {
  using tq::registers::payablePlaces;
  EXPECT_EQ(payablePlaces(rt::Decimal::fromText("1")), 2);
  EXPECT_EQ(payablePlaces(rt::Decimal::fromText("0.5")), 2);
  EXPECT_EQ(payablePlaces(rt::Decimal::fromText("0.125")), 3);
  EXPECT_EQ(payablePlaces(rt::Decimal::fromText("0.0000001")), 7);
}

TEST_F(RegMembersTest, PeriodBalancesAndFooters) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.TYPECOMPANY = "Private Limited"; });
  addShareType(1, "Ordinary");
  addPerson(1, "Mr", "Adam", "Ash");
  addMember(1, "FOL-CEASED", 1, day(1, 1, 2019), day(1, 1, 2020));  // ceased on FROM_DATE
  addMember(2, "FOL-ONTO", 1, day(31, 12, 2020));                    // entered on TO_DATE
  addMember(3, "FOL-LATE", 1, day(1, 1, 2021));                      // a day outside
  addMember(4, "FOL-NODATE", 1);
  addMember(5, "", 1);
  // Member 2: same date T9 and T10 (T10 balances first), a movement after
  // TO_DATE, an unregistered transfer that never counts.
  addMovement(2, 1, day(31, 12, 2020), 100, "T9", false, kCompany, "Transfer", "0.125");
  // T9 and T10 share a date and T10 is expected first, so same-date movements do not print in the
  // order they were added.
  addMovement(2, 1, day(31, 12, 2020), -40, "T10", false, kCompany, "Transfer");
  addMovement(2, 1, day(1, 1, 2021), 5, "A1");
  addMovement(2, 1, day(2, 1, 2021), 1000, "T11", true, kCompany, "Transfer");

  std::string text = run();
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
  EXPECT_EQ(text.find("FOL-CEASED"), std::string::npos);
  EXPECT_NE(text.find("FOL-ONTO"), std::string::npos) << text;
  EXPECT_EQ(text.find("FOL-LATE"), std::string::npos);
  EXPECT_NE(text.find("FOL-NODATE"), std::string::npos);
  size_t t10 = text.find("T10"), t9 = text.find("T9");
  ASSERT_NE(t10, std::string::npos);
  EXPECT_LT(t10, t9) << "same-date movements in the text order of their numbers";
  EXPECT_NE(text.find("-40"), std::string::npos);
  EXPECT_NE(text.find("0.125"), std::string::npos) << "three places for 0.125";
  // The running balance for FOL-ONTO is 100 from T9, minus 40 from T10, plus 5 from A1 after the
  // to date, which gives 65.
  EXPECT_NE(text.find("65"), std::string::npos) << "the balance includes the movement after TO_DATE";
  EXPECT_EQ(text.find("T11"), std::string::npos) << "unregistered transfers do not print";
  // Had T11's 1000 shares counted, the balance would read 1,065.
  EXPECT_EQ(text.find("1,065"), std::string::npos) << "nor count";
  // FOL-NODATE has no movements, so it gets the no-transactions line.
  EXPECT_NE(text.find("No Share Transactions for this Member"), std::string::npos) << "FOL-NODATE";
  EXPECT_NE(text.find("Register of Members"), std::string::npos);
  EXPECT_NE(text.find("8.1"), std::string::npos) << "footer prefix and page number";

  // All members, whatever their dates; the blank folio never. Footers without the page number.
  tq::M_FLAG = 1;
  // With PRINT_SUFFIX off, the footer keeps the section prefix but drops the page number, so "8."
  // stays and "8.1" goes.
  tq::PRINT_SUFFIX = 0;
  text = run();
  EXPECT_NE(text.find("FOL-CEASED"), std::string::npos);
  EXPECT_NE(text.find("FOL-LATE"), std::string::npos);
  EXPECT_EQ(text.find("8.1"), std::string::npos);
  EXPECT_NE(text.find("8."), std::string::npos);

  // Switched off: no file, completed.
  tq::REGISTER_PRINT_8 = 0;
  // The earlier runs wrote this part file. With section 8 off, the checks show the run leaves no
  // such file and still reports completion.
  EXPECT_EQ(run(), "");
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
  EXPECT_FALSE(partExists("Print_reg_members.pdf"));
}

TEST_F(RegMembersTest, GuaranteeAndLlpMembers) {
  addCompany(kCompany, "FIXTURE LLP", [] { COM.TYPECOMPANY = "LLP"; });
  addShareType(1, "Ordinary");
  addPerson(1, "", "Ann", "Oak");
  addMember(1, "FOL-LLP", 1);
  {
    // addMember sets no LLP fields, so the member is fetched by folio and company key and written
    // back with them. get and put return 0 on success.
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = "FOL-LLP";
    MEM.COMPANYID = kCompany;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    MEM.LLP_DESIGNATEDMEMBER = 1;
    MEM.SERVICEADDRESSOPTION = 2;
    MEM.USER_3 = "Second Holder";
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  // The residential flag is on for this run, which brings the residential address line.
  std::string text = run(1);
  EXPECT_NE(text.find("This is a \"Designated Member\""), std::string::npos) << text;
  EXPECT_NE(text.find("The LLP's Registered Office"), std::string::npos);
  EXPECT_NE(text.find("Residential Address:"), std::string::npos);
  EXPECT_NE(text.find("Second Named Shareholder"), std::string::npos);
  EXPECT_EQ(text.find("No Share Transactions"), std::string::npos) << "an LLP member gets no no-detail line";

  {
    // The company is re-typed as limited by guarantee, using the same fetch, change and put order
    // as for the member.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "Private Limited by Guarantee";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // A movement now exists, yet the guarantee company still gets the no-share-transactions line and
  // no class heading.
  addMovement(1, 1, day(1, 1, 2020), 10, "A1");
  // The residential flag defaults to 0, so the residential line is gone.
  text = run();
  EXPECT_NE(text.find("No Share Transactions - This is a Private Limited by Guarantee"), std::string::npos) << text;
  EXPECT_EQ(text.find("Ordinary"), std::string::npos) << "no class headings";
  EXPECT_EQ(text.find("Residential Address:"), std::string::npos);
}

}  // namespace
