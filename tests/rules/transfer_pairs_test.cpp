// Pairing the two halves of share transfers: one company's pass and the
// all-companies pass, read back from MOVEMENTS.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "functions/movements/transfer_pairs.h"
#include "rules_fixture.h"

namespace {

// One movement to add. `member` is the member's MEMBER_COMPANYID key, and `matching` presets
// MATCHINGMOVEMENTID, where 0 means unpaired.
struct Row {
  int32_t company;
  const char* member;
  const char* type;
  const char* number;
  int shares;
  int32_t matching = 0;
};

// Every test starts with five members: four in company 1 keyed "1-1".."1-4", and one in company 2.
// The MEMBERID values (M1..M4, N1) are what the link strings show as the other member.
class TransferPairs : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&MEMBERS, &MOVEMENTS});
    for (auto [key, id] : {std::pair{"1-1", "M1"}, {"1-2", "M2"}, {"1-3", "M3"}, {"1-4", "M4"}, {"2-1", "N1"}}) {
      // The buffer is cleared before each add so that no field from the previous member is carried
      // into the next record.
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = key;
      MEM.MEMBERID = id;
      ASSERT_EQ(MEMBERS.add(), 0);
    }
  }

  // Every identifier is collected in one pass. Each record is then read again by key and deleted,
  // so no record is deleted while the key order is being walked.
  void clearMovements() {
    std::vector<int32_t> ids;
    MOVEMENTS.set(MOV.BYMOVEMENTID);
    while (MOVEMENTS.next() == 0) ids.push_back(MOV.MOVEMENTID);
    for (int32_t id : ids) {
      MOVEMENTS.clear();
      MOV.MOVEMENTID = id;
      ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
      ASSERT_EQ(MOVEMENTS.deleteRecord(), 0);
    }
  }

  // Adds the rows with movement identifiers 1, 2, ... in the order given.
  void add(std::vector<Row> rows) {
    int32_t id = 0;
    for (const Row& r : rows) {
      MOVEMENTS.clear();
      MOV.MOVEMENTID = ++id;
      MOV.COMPANYID = r.company;
      MOV.MEMBE_COMPANYRID = r.member;
      MOV.TYPE = r.type;
      MOV.ALLOT_TRANSFER_NUMBER = r.number;
      MOV.NOSHARES = rt::Decimal(r.shares);
      MOV.MATCHINGMOVEMENTID = r.matching;
      ASSERT_EQ(MOVEMENTS.add(), 0);
    }
  }

  // Each movement's link as "partner/other member", "-" when unpaired.
  std::map<int32_t, std::string> links() {
    // Each movement is keyed by its identifier. A preset partner whose OTHER_MEMBERID is empty
    // shows as "77/".
    std::map<int32_t, std::string> out;
    MOVEMENTS.set(MOV.BYMOVEMENTID);
    while (MOVEMENTS.next() == 0)
      out[MOV.MOVEMENTID] =
          MOV.MATCHINGMOVEMENTID == 0 ? "-" : std::to_string(MOV.MATCHINGMOVEMENTID) + "/" + MOV.OTHER_MEMBERID.clip();
    return out;
  }
};

// Only Transfer rows of the same company whose numbers match exactly, case included, and whose
// shares cancel are paired. With two -100 rows and two +100 rows, only rows 2 and 3 pair. Row 3's
// preset 77 makes it pass over, so row 1 pairs with row 4. The unknown member "9-9" still pairs,
// but row 1 gets an empty other member. Of three zero halves, the first two pair and the third
// stays alone.
TEST_F(TransferPairs, PairsOppositeHalvesOfOneNumberOnly) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::map<int32_t, std::string> expected;
  };
  const std::vector<Case> cases = {
      {"two halves", {{1, "1-1", "Transfer", "T1", -100}, {1, "1-2", "Transfer", "T1", 100}}, {{1, "2/M2"}, {2, "1/M1"}}},
      {"two of each: the middle two",
       {{1, "1-1", "Transfer", "T1", -100}, {1, "1-2", "Transfer", "T1", -100},
        {1, "1-3", "Transfer", "T1", 100}, {1, "1-4", "Transfer", "T1", 100}},
       {{1, "-"}, {2, "3/M3"}, {3, "2/M2"}, {4, "-"}}},
      {"unequal", {{1, "1-1", "Transfer", "T1", -100}, {1, "1-2", "Transfer", "T1", 50}}, {{1, "-"}, {2, "-"}}},
      {"case of the number", {{1, "1-1", "Transfer", "T1", -100}, {1, "1-2", "Transfer", "t1", 100}}, {{1, "-"}, {2, "-"}}},
      {"allotment between, paired half passed over",
       {{1, "1-1", "Transfer", "T1", -100}, {1, "1-3", "Allotment", "T1", 0}, {1, "1-4", "Transfer", "T1", 100, 77},
        {1, "1-2", "Transfer", "T1", 100}},
       {{1, "4/M2"}, {2, "-"}, {3, "77/"}, {4, "1/M1"}}},
      {"member missing", {{1, "1-1", "Transfer", "T1", -5}, {1, "9-9", "Transfer", "T1", 5}}, {{1, "2/"}, {2, "1/M1"}}},
      {"three zero halves: one pair, each naming the other",
       {{1, "1-1", "Transfer", "T1", 0}, {1, "1-2", "Transfer", "T1", 0}, {1, "1-3", "Transfer", "T1", 0}},
       {{1, "2/M2"}, {2, "1/M1"}, {3, "-"}}},
      {"other company left alone", {{2, "2-1", "Transfer", "T1", -5}, {1, "1-1", "Transfer", "T1", 5}}, {{1, "-"}, {2, "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty MOVEMENTS, so `add` numbers the rows from 1 again and the
    // expected maps line up.
    clearMovements();
    add(c.rows);
    // Only company 1 is processed, so company 2's half in the last case keeps MATCHINGMOVEMENTID
    // 0.
    const auto result = tq::FindTransferPairs(1);
    EXPECT_EQ(result.error, 0) << result.errorText;
    EXPECT_EQ(links(), c.expected);
  }
}

// Passing 0 walks every company, and the callback's last call reports 4 rows seen out of 4. The T1
// halves sit in different companies and stay apart. Only the T2 pair in company 2 counts, so
// `pairs` is 1.
TEST_F(TransferPairs, AllCompaniesNeverPairAcrossCompanies) {
  // Company 1 ends with an unpaired -100 of T1; company 2 begins with +100 of T1.
  add({{1, "1-1", "Transfer", "T1", -100}, {2, "2-1", "Transfer", "T1", 100}, {2, "2-1", "Transfer", "T2", -3},
       {2, "2-1", "Transfer", "T2", 3}});
  int64_t lastSeen = 0, total = 0;
  const auto result = tq::transfers::pairTransfers(0, [&](int64_t n, int64_t t) { lastSeen = n, total = t; });
  EXPECT_EQ(result.pairs, 1);
  EXPECT_EQ(lastSeen, 4);
  EXPECT_EQ(total, 4);
  EXPECT_EQ(links(), (std::map<int32_t, std::string>{{1, "-"}, {2, "-"}, {3, "4/N1"}, {4, "3/N1"}}));

  // A second pass finds nothing more to do.
  EXPECT_EQ(tq::transfers::pairTransfers(0).pairs, 0);
}

// An empty MOVEMENTS gives zero rows and no error.
TEST_F(TransferPairs, NoMovementsIsNoWork) {
  const auto result = tq::FindTransferPairs(1);
  EXPECT_EQ(result.rows, 0);
  EXPECT_EQ(result.error, 0);
}

}  // namespace
