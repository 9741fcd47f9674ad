// The annual return's member-list extracts: which movements of which members
// become rows of ARTMP, the members with changes in ARTMP3, and the changes list.
#include <gtest/gtest.h>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/artmp.h"
#include "dictionary/tables/work_files/artmp3.h"
#include "reports/forms_pre2009/annual_return_extracts.h"
#include "reports/forms_pre2009/extract_rules.h"
#include "runtime/storage/open_protocol.h"
#include "tests/registers/registers_fixture.h"

namespace {

namespace p = tq::forms_pre2009;

struct Row {
  std::string member, folio, klass, narrative, add1, add2, add5;
  int32_t date = 0;
  long long shares = 0;
  bool operator==(const Row&) const = default;
};

std::vector<Row> listRows() {
  std::vector<Row> out;
  rt::TableUse use(ARTMP);
  ARTMP.clear();
  if (ARTMP.set(ARTMP_RECORD::NAMEKEY) != 0) return out;
  while (ARTMP.next() == 0)
    out.push_back({ART.MEMBER_NAME.clip(), ART.MEMBERID.clip(), ART.SHARE_DESCR.clip(), ART.NARRATIVE.clip(),
                   ART.ADD1.clip(), ART.ADD2.clip(), ART.ADD5.clip(), ART.TRANS_DATE,
                   ART.NO_SHARES.value().toInt64()});
  return out;
}

std::vector<std::string> changedMembers() {
  std::vector<std::string> out;
  rt::TableUse use(ARTMP3);
  ARTMP3.clear();
  if (ARTMP3.set(ARTMP3_RECORD::MEMBERIDKEY) != 0) return out;
  while (ARTMP3.next() == 0) out.push_back(ART3.MEMBERID.clip());
  return out;
}

std::vector<std::string> membersListed() {
  std::vector<std::string> out;
  for (const Row& r : listRows())
    if (out.empty() || out.back() != r.folio) out.push_back(r.folio);
  return out;
}

void setAddress(int32_t person, const std::string& add3, const std::string& postcode, const std::string& country) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = person;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  PER.ADDRESS2 = "Back Lane";
  PER.ADDRESS3 = add3;
  PER.ADDRESSPOSTCODE = postcode;
  PER.ADDRESSCOUNTRY = country;
  ASSERT_EQ(PERSON.put(), 0);
}

class ExtractsTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    FIL::ARTMP = root() + "/temp/annualreturn/artmp.tps";
    FIL::ARTMP3 = root() + "/temp/annualreturn/artmp3.tps";
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.CORRESPADDRESS = "Fixture Holdings (Long Name) Limited"; });
    addShareType(1, "Ordinary");
    addShareType(2, "Preference");
    // Return period 2020: FROM_DATE 1/1/2020, TO_DATE 31/12/2020.
    addPerson(1, "Mr", "Adam", "Ash");        // holds at the return date
    addPerson(2, "Mrs", "Beth", "Birch");     // sold out within the period
    addPerson(3, "", "Carl", "Cedar");        // sold out before the period
    addPerson(4, "", "Dora", "Dale");         // only an unregistered movement in the period
    addPerson(5, "", "Eve", "Elm");           // entered after the return date
    addPerson(6, "", "Finn", "Fir");          // ceased before the period
    addPerson(7, "", "Gail", "Gorse");        // ceased within the period
    addPerson(8, "", "Hal", "Holly");         // entered in the period, movement before it
    addMember(1, "F1", 1, day(1, 1, 2015));
    addMember(2, "F2", 2, day(1, 1, 2015));
    addMember(3, "F3", 3, day(1, 1, 2015));
    addMember(4, "F4", 4, day(1, 1, 2015));
    addMember(5, "F5", 5, day(2, 1, 2021));
    addMember(6, "F6", 6, day(1, 1, 2015), day(31, 12, 2019));
    addMember(7, "F7", 7, day(1, 1, 2015), day(30, 6, 2020));
    addMember(8, "F8", 8, day(5, 5, 2020));
    addMovement(1, 1, day(1, 3, 2016), 100);
    addMovement(1, 2, day(1, 3, 2017), 10);
    addMovement(1, 1, day(1, 2, 2021), 50);  // after the return date
    addMovement(2, 1, day(1, 3, 2016), 40);
    addMovement(2, 1, day(1, 6, 2020), -40, "T1", false, kCompany, "Transfer");
    addMovement(3, 1, day(1, 3, 2016), 30);
    addMovement(3, 1, day(1, 3, 2018), -30, "T0", false, kCompany, "Transfer");
    addMovement(4, 1, day(1, 4, 2020), 20, "", true);
    addMovement(5, 1, day(1, 4, 2020), 20);
    addMovement(6, 1, day(1, 3, 2016), 25);
    addMovement(7, 1, day(1, 3, 2016), 25);
    addMovement(8, 1, day(1, 3, 2016), 5);
  }
};

TEST_F(ExtractsTest, FullListTakesHoldersAndDealersUpToTheReturnDate) {
  ASSERT_TRUE(tq::EXTRACT_363());
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
  // Ash both classes, Birch (sold out in the period) with every movement of
  // the class, Gorse (ceased in the period), Holly; not Cedar (out before the
  // period), Dale (unregistered), Elm (entered after), Fir (ceased before).
  EXPECT_EQ(membersListed(), (std::vector<std::string>{"F1", "F2", "F7", "F8"}));
  auto rows = listRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].member, "AshAdam");
  EXPECT_EQ(rows[0].klass, "Ordinary");
  EXPECT_EQ(rows[0].shares, 100);
  EXPECT_EQ(rows[1].klass, "Preference");
  EXPECT_EQ(rows[2].member, "BirchBeth");
  EXPECT_EQ(rows[3].shares, -40);
  EXPECT_EQ(rows[3].narrative, "Transfer");
  EXPECT_EQ(rows[3].date, day(1, 6, 2020));
  // A return made up before 1 October 2008 carries addresses; this one does not.
  EXPECT_EQ(rows[0].add1, "");
  EXPECT_EQ(tq::ARLONGCONAME.clip(), "Fixture Holdings (Long Name) Limited");
}

TEST_F(ExtractsTest, AddressesOnlyBeforeOctober2008OrForATradedPlc) {
  // A member since 2000 with a large holding, first in name order.
  addPerson(10, "Mr", "Aaron", "Aaa");
  addMember(10, "F10", 10, day(1, 1, 2000));
  addMovement(10, 1, day(1, 1, 2000), 1000);
  setAddress(10, "Upper Town", "LS1 4AB", "England");
  struct Case {
    const char* type;
    uint8_t traded;
    int32_t to;
    bool addresses;
  } cases[] = {
      {"Private Limited", 0, day(30, 9, 2008), true},
      {"Private Limited", 0, day(1, 10, 2008), false},
      {"PLC", 0, day(1, 10, 2008), false},
      {"PLC", 1, day(30, 12, 2020), true},
  };
  for (const Case& c : cases) {
    {
      rt::TableUse use(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = kCompany;
      ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
      COM.TYPECOMPANY = c.type;
      COM.TRADEDPLC = c.traded;
      ASSERT_EQ(COMPANY.put(), 0);
    }
    tq::FROM_DATE = c.to - 365;
    tq::TO_DATE = c.to;
    ASSERT_TRUE(tq::EXTRACT_363());
    auto rows = listRows();
    ASSERT_FALSE(rows.empty()) << c.type;
    const Row& ash = rows.front();
    ASSERT_EQ(ash.member, "AaaAaron");
    if (c.addresses) {
      EXPECT_EQ(ash.add1, "1 High Street") << c.type << " " << c.to;
      EXPECT_EQ(ash.add2, "Back Lane, Upper Town");
      EXPECT_EQ(ash.add5, "LS1 4AB\r\nEngland");
    } else {
      EXPECT_EQ(ash.add1, "") << c.type << " " << c.to;
      EXPECT_EQ(ash.add5, "");
    }
  }
}

TEST_F(ExtractsTest, TradedPlcListsOnlySignificantHoldersFromOctober2008) {
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "PLC";
    COM.TRADEDPLC = 1;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // 2,000 Ordinary shares more for a big holder: Ash's 100 and Holly's 5 of
  // 2,215 stay under 5%, Gorse is marked significant.
  addPerson(9, "", "Ivy", "Ivory");
  addMember(9, "F9", 9, day(1, 1, 2015));
  addMovement(9, 1, day(1, 3, 2016), 2000);
  {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M7";
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
    MEM.FORCESIGNIFICANTSHAREHOLDER = 1;
    ASSERT_EQ(MEMBERS.put(), 0);
  }
  ASSERT_TRUE(tq::EXTRACT_363());
  // Ash holds all of the Preference class; Birch held 40 of 2,215 (under 5%).
  EXPECT_EQ(membersListed(), (std::vector<std::string>{"F1", "F7", "F9"}));
  // Not traded, the same company lists every holder.
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.TRADEDPLC = 0;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  ASSERT_TRUE(tq::EXTRACT_363());
  EXPECT_EQ(membersListed(), (std::vector<std::string>{"F1", "F2", "F7", "F8", "F9"}));
}

TEST_F(ExtractsTest, ChangesListTakesMembersWithMovementsOrEnteredInThePeriod) {
  ASSERT_TRUE(tq::EXTRACT_363_MEMBERSWITHCHANGES());
  // Birch's transfer, Elm's movement in the period (entered later), Holly entered
  // in the period; Dale's movement is unregistered.
  EXPECT_EQ(changedMembers(), (std::vector<std::string>{"F2", "F5", "F8"}));
  ASSERT_TRUE(tq::EXTRACT_363_CHANGES());
  // Elm is taken although entered after the return date; Holly with the
  // movement of the class he holds.
  EXPECT_EQ(membersListed(), (std::vector<std::string>{"F2", "F5", "F8"}));
  auto rows = listRows();
  EXPECT_EQ(rows.back().member, "HollyHal");
  EXPECT_EQ(rows.back().date, day(1, 3, 2016));
}

TEST_F(ExtractsTest, ACompanyWithoutRegisteredMovementsGetsAnEmptyList) {
  ASSERT_TRUE(tq::EXTRACT_363());
  ASSERT_FALSE(listRows().empty());
  tq::COID = "99";
  ASSERT_TRUE(tq::EXTRACT_363());
  EXPECT_TRUE(listRows().empty());
  EXPECT_EQ(tq::GLOBALRESPONSE, 2);
}

TEST_F(ExtractsTest, ReachedByName) {
  tq::callProcedure(tq::proc::EXTRACT_363);
  EXPECT_EQ(membersListed().size(), 4u);
  tq::callProcedure(tq::proc::EXTRACT_363_MEMBERSWITHCHANGES);
  tq::callProcedure(tq::proc::EXTRACT_363_CHANGES);
  EXPECT_EQ(membersListed().size(), 3u);
}

TEST(ExtractRules, BalancesAndRows) {
  const int32_t from = 100, to = 200;
  p::MemberBalances b(from, to);
  b.add("A", 1, 50, 10);    // held at the return date
  b.add("B", 1, 50, 10);    // sold before the period
  b.add("B", 1, 60, -10);
  b.add("C", 1, 50, 10);    // sold within the period
  b.add("C", 1, 150, -10);
  b.add("D", 1, 250, 10);   // only after the return date
  EXPECT_TRUE(b.qualifies("A", 1));
  EXPECT_FALSE(b.qualifies("A", 2));
  EXPECT_FALSE(b.qualifies("B", 1));
  EXPECT_TRUE(b.qualifies("C", 1));
  EXPECT_FALSE(b.qualifies("D", 1));

  EXPECT_EQ(p::sortName("Smith   ", "Anne"), "SmithAnne");
  auto a = p::addressRows("1 Road", "Lane", "", "Town", "County", "", "France");
  EXPECT_EQ(a[1], "Lane");
  EXPECT_EQ(a[4], "France");

  p::RowFacts ok{.movementDate = 150, .entered = 10, .ceased = 0, .memberId = "F1", .memberKey = "M1"};
  EXPECT_TRUE(p::rowListed(ok, from, to));
  struct Case {
    const char* what;
    void (*edit)(p::RowFacts&);
    bool listed;
  } cases[] = {
      {"movement after the return date", [](p::RowFacts& r) { r.movementDate = 201; }, false},
      {"entered after the return date", [](p::RowFacts& r) { r.entered = 201; }, false},
      {"ceased before the period", [](p::RowFacts& r) { r.ceased = 99; }, false},
      {"ceased on the first day", [](p::RowFacts& r) { r.ceased = 100; }, true},
      {"no member number", [](p::RowFacts& r) { r.memberId = " "; }, false},
      {"no member key", [](p::RowFacts& r) { r.memberKey = ""; }, false},
      {"not significant", [](p::RowFacts& r) { r.notSignificant = true; }, false},
      {"changes list, member without changes", [](p::RowFacts& r) { r.changesList = true; }, false},
      {"changes list, entered later but changed",
       [](p::RowFacts& r) {
         r.changesList = true;
         r.hasChanges = true;
         r.entered = 300;
       },
       true},
  };
  for (const Case& c : cases) {
    p::RowFacts r = ok;
    c.edit(r);
    EXPECT_EQ(p::rowListed(r, from, to), c.listed) << c.what;
  }
}

}  // namespace
