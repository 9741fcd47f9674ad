// Keeping the directors' interests in their own shares in step: the
// one-company cross-check and the run over all companies.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/person/dirinterest.h"
#include "main/officers/dir_interest_sync.h"
#include "officers_fixture.h"
#include "runtime/storage/open_protocol.h"

namespace {

using ofix::day;

// directorId, member link, from, to, narrative, own-shares mark
using Row = std::tuple<int32_t, std::string, int32_t, int32_t, std::string, int>;

void addInterest(int32_t director, const std::string& link, int32_t from, int32_t to, const std::string& narrative,
                 uint8_t own) {
  rt::TableUse use(DIRINTEREST);
  DIRINTEREST.clear();
  DIRINT.DIRECTORID = director;
  DIRINT.MEMBERID = link.substr(0, link.find('-'));
  DIRINT.MEMBER_COMPANYID = link;
  DIRINT.FROMDATE = from;
  DIRINT.TODATE = to;
  DIRINT.NARRATIVE = narrative;
  DIRINT.OWNSHARES = own;
  ASSERT_EQ(DIRINTEREST.add(), 0);
}

std::set<Row> interests() {
  std::set<Row> out;
  rt::TableUse use(DIRINTEREST);
  DIRINTEREST.set();
  while (DIRINTEREST.next() == 0)
    out.insert({DIRINT.DIRECTORID, DIRINT.MEMBER_COMPANYID.clip(), DIRINT.FROMDATE, DIRINT.TODATE,
                DIRINT.NARRATIVE.clip(), DIRINT.OWNSHARES});
  return out;
}

class DirInterestSyncTest : public OfficersTest {
 protected:
  const int32_t a = day(1, 1, 2010), b = day(1, 6, 2011), c = day(1, 1, 2012), e = day(1, 1, 2013);

  void SetUp() override {
    OfficersTest::SetUp();
    ofix::addCompany(1, "Alpha Ltd");
    ofix::addCompany(2, "Beta Ltd");
    for (int p = 1; p <= 6; ++p) ofix::addPerson(p, "Person" + std::to_string(p), "A");
    // Person 1 directs Alpha and holds two member rows there.
    ofix::addAppointment(10, 1, 1, "Director", a);
    ofix::addMember(1, 1, "1", b, c);
    ofix::addMember(1, 1, "11", a, 0);
    ofix::addMember(1, 2, "2", a);  // another person's holding
    // Person 4: appointed after ceasing as a member; no overlap.
    ofix::addAppointment(11, 1, 4, "Company Secretary", e);
    ofix::addMember(1, 4, "4", a, b);
    // Person 5 asked for no automatic interest.
    ofix::addAppointment(12, 1, 5, "Director", a);
    ofix::addMember(1, 5, "5", a, 0, 1);
    // Beta: person 6 directs and holds; its rows are not Alpha's business.
    ofix::addAppointment(20, 2, 6, "Director", a);
    ofix::addMember(2, 6, "6", a);
    // Rows users entered against Alpha's officer 10.
    addInterest(10, "9-1", a, 0, "member deleted", 0);
    addInterest(10, "2-1", b, c, "Spouse", 1);
    addInterest(10, "1-1", a, 0, "mine", 0);
    addInterest(10, "", a, 0, "no member", 0);
  }

  std::set<Row> alphaExpected() const {
    return {{10, "1-1", b, c, "Own shares", 1}, {10, "11-1", a, 0, "Own shares", 1}, {10, "2-1", b, c, "Spouse", 0}};
  }
};

TEST_F(DirInterestSyncTest, CompanyCheckRebuildsOwnSharesRowsAndKeepsOthersInterests) {
  run([] { tq::COID = "1"; tq::CheckDirIntOwnShares(); }, [](rt::ui::TestDriver&) {});
  // Deleted member, blank member and the user's own-member row are gone; the
  // spouse's row keeps its dates and narrative, unmarked; no row for the
  // officer who never overlapped nor for the member who asked for none;
  // Beta is untouched.
  EXPECT_EQ(interests(), alphaExpected());
  const std::set<Row> once = interests();
  run([] { tq::COID = "1"; tq::CheckDirIntOwnShares(); }, [](rt::ui::TestDriver&) {});
  EXPECT_EQ(interests(), once);
  EXPECT_TRUE(shown().empty());
}

TEST_F(DirInterestSyncTest, RunOverAllCompaniesGivesTheSameRowsTwiceAndLowersTheMergeFlag) {
  GLO::MERGEPERSONFLAG = 1;
  run([] { tq::CrossCheckDirInt(); }, [](rt::ui::TestDriver&) {});
  std::set<Row> expected = alphaExpected();
  expected.insert({20, "6-2", a, 0, "Own shares", 1});
  EXPECT_EQ(interests(), expected);
  EXPECT_EQ(GLO::MERGEPERSONFLAG, 0);
  run([] { tq::CrossCheckDirInt(); }, [](rt::ui::TestDriver&) {});
  EXPECT_EQ(interests(), expected);
}

TEST_F(DirInterestSyncTest, MemberWithoutPersonIsKeptByTheCompanyCheckButDroppedByTheFullRun) {
  ofix::addMember(1, 0, "7", a);
  addInterest(10, "7-1", a, 0, "Trust", 0);
  run([] { tq::COID = "1"; tq::CheckDirIntOwnShares(); }, [](rt::ui::TestDriver&) {});
  EXPECT_EQ(interests().count({10, "7-1", a, 0, "Trust", 0}), 1u);
  run([] { tq::CrossCheckDirInt(); }, [](rt::ui::TestDriver&) {});
  EXPECT_EQ(interests().count({10, "7-1", a, 0, "Trust", 0}), 0u);
}

}  // namespace
