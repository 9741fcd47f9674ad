// The significant-holdings computation on plain movements: the exact
// threshold test, netting within a date, dilution before and inside the
// period, and the maximum percentage with its date.
#include <gtest/gtest.h>

#include "reports/registers/significant_holdings_rules.h"

namespace {

using tq::registers::computeHoldings;
using tq::registers::HoldingMovement;
using tq::registers::HoldingRow;

// Finds one member's row by a linear scan and gives null when the member has no row; the pointer
// points into r.rows, so it is only good while r lives.
const HoldingRow* rowOf(const tq::registers::HoldingsResult& r, const std::string& member) {
  for (const HoldingRow& row : r.rows)
    if (row.member == member) return &row;
  return nullptr;
}

// The threshold is in hundredths of a percent: 500 is 5 % and 1250 is 12.5 %. Every case agrees
// with the exact integer test holding × 10,000 ≥ issued × threshold: 50 × 10,000 = 500,000 against
// 1,001 × 500 = 500,500 fails, and 0 ≥ 0 holds when nothing is issued.
TEST(ThresholdTest, ExactOnIntegers) {
  struct Case {
    int64_t holding, issued;
    int32_t threshold;
    bool reaches;
  } cases[] = {
      {50, 1000, 500, true},         // exactly 5 %
      {50, 1001, 500, false},        // 50.05 needed
      {51, 1001, 500, true},
      {4996, 100000, 500, false},    // 4.996 % rounds to 5.00 but does not reach 5 %
      {125, 1000, 1250, true},       // 12.5 %
      {124, 1000, 1250, false},
      {0, 0, 500, true},             // nothing in issue: a threshold count of 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(tq::registers::reachesThreshold(c.holding, c.issued, c.threshold), c.reaches)
        << c.holding << " of " << c.issued << " at " << c.threshold;
}

TEST(HoldingPercent, RoundedHalfAwayFromZeroOnlyWhenStored) {
  EXPECT_EQ(tq::registers::holdingPercent(4996, 100000).toString(2), "5.00");
  EXPECT_EQ(tq::registers::holdingPercent(1, 3).toString(2), "33.33");
  EXPECT_EQ(tq::registers::holdingPercent(2, 3).toString(2), "66.67");
  EXPECT_EQ(tq::registers::holdingPercent(1, 8000).toString(2), "0.01");  // 0.0125
  EXPECT_EQ(tq::registers::holdingPercent(1, 40000).toString(2), "0.00");  // 0.0025
  EXPECT_EQ(tq::registers::holdingPercent(5, 0).toString(2), "0.00");
}

// 1/1/2020 and so on as plain day numbers: only their order matters here.
constexpr int32_t D1 = 100, D2 = 200, FROM = 300, D4 = 400, TO = 500, AFTER = 600;

// Every case is worked over FROM to TO at 5 %, and a significantOn of 0 means no date. In the
// dilution cases A's 100 of 1,000 is 10.00 % on D1, and B's 10,000 more make it 100 of 11,000 =
// 0.91 %. Before FROM this wipes the date and the maximum follows down to 0.91 on D2; inside the
// period both are kept.
TEST(ComputeHoldings, CaseTable) {
  struct Case {
    const char* name;
    std::vector<HoldingMovement> movements;
    const char* member;
    int32_t significantOn;
    const char* maxPercent;
    int32_t maxOn;
  } cases[] = {
      {"50 of 1,000 at 5 % is significant", {{D1, 1, "A", 50}, {D1, 1, "B", 950}}, "A", D1, "5.00", D1},
      {"50 of 1,001 is not", {{D1, 1, "A", 50}, {D1, 1, "B", 951}}, "A", 0, "5.00", D1},
      {"51 of 1,001 is", {{D1, 1, "A", 51}, {D1, 1, "B", 950}}, "A", D1, "5.09", D1},
      {"4,996 of 100,000: no date but a maximum of 5.00",
       {{D1, 1, "A", 4996}, {D1, 1, "B", 95004}}, "A", 0, "5.00", D1},
      {"same-date transfer out and in are netted",
       {{D1, 1, "A", 10}, {D1, 1, "B", 990}, {D4, 1, "A", 100}, {D4, 1, "B", -100}, {D4, 1, "A", -100},
        {D4, 1, "B", 100}},
       "A", 0, "1.00", D1},
      {"diluted below before the period: date wiped",
       {{D1, 1, "A", 100}, {D1, 1, "B", 900}, {D2, 1, "B", 10000}}, "A", 0, "0.91", D2},
      {"diluted inside the period: date kept",
       {{D1, 1, "A", 100}, {D1, 1, "B", 900}, {D4, 1, "B", 10000}}, "A", D1, "10.00", D1},
      {"reaching on the from date gets that date", {{D1, 1, "B", 1000}, {FROM, 1, "A", 100}}, "A", FROM, "9.09", FROM},
      {"reaching inside and dropping again stays significant",
       {{D1, 1, "B", 1000}, {D4, 1, "A", 100}, {TO, 1, "A", -100}, {TO, 1, "B", 100}}, "A", D4, "9.09", D4},
      {"earliest date among equal maxima",
       {{D1, 1, "A", 100}, {D1, 1, "B", 900}, {D4, 1, "A", -50}, {D4, 1, "B", 50}, {TO, 1, "A", 50},
        {TO, 1, "B", -50}},
       "A", D1, "10.00", D1},
      {"unregistered and later movements change nothing",
       {{D1, 1, "A", 10}, {D1, 1, "B", 990}, {D4, 1, "A", 500, true}, {AFTER, 1, "A", 5000}}, "A", 0, "1.00", D1},
  };
  for (const Case& c : cases) {
    // Only the case's own member row is checked; the other members' rows are not looked at.
    auto result = computeHoldings(c.movements, FROM, TO, 500);
    const HoldingRow* row = rowOf(result, c.member);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->significantOn, c.significantOn) << c.name;
    EXPECT_EQ(row->maxPercent.toString(2), c.maxPercent) << c.name;
    EXPECT_EQ(row->maxOn, c.maxOn) << c.name;
  }
}

// A's 100 of 1,000 is sold before the period, so the maximum falls to 0.00 with no date. The 20
// bought on D4 are 20 of 1,000 = 2.00 %: a new maximum dated D4, but under 5 %.
TEST(ComputeHoldings, BeforeThePeriodTheMaximumFollowsTheHoldingDownToNothing) {
  // A sells everything before the period (0.00, no date), then buys again inside it.
  auto r = computeHoldings({{D1, 1, "A", 100}, {D1, 1, "B", 900}, {D2, 1, "A", -100}, {D2, 1, "B", 100},
                            {D4, 1, "A", 20}, {D4, 1, "B", -20}},
                           FROM, TO, 500);
  const HoldingRow* a = rowOf(r, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->maxPercent.toString(2), "2.00");
  EXPECT_EQ(a->maxOn, D4);
  EXPECT_EQ(a->significantOn, 0);
  // Before the period the maximum of a holding that falls is followed down.
  auto r2 = computeHoldings({{D1, 1, "A", 100}, {D1, 1, "B", 900}, {D2, 1, "A", -100}, {D2, 1, "B", 100}},
                            FROM, TO, 500);
  EXPECT_EQ(rowOf(r2, "A")->maxPercent.toString(2), "0.00");
  EXPECT_EQ(rowOf(r2, "A")->maxOn, 0);
}

// Issued per class is summed from the registered movements: class 1 is 30 + 70 = 100 and class 2
// is 5. C's unregistered movement is not among the 3 counted.
TEST(ComputeHoldings, IssuedComesFromTheMovementsAndAnInvertedPeriodGivesNothing) {
  auto r = computeHoldings({{D1, 1, "A", 30}, {D1, 2, "A", 5}, {D2, 1, "B", 70}, {D4, 1, "C", 1, true}}, FROM, TO,
                           500);
  EXPECT_EQ(r.issued.at(1), 100);
  EXPECT_EQ(r.issued.at(2), 5);
  EXPECT_EQ(r.counted, 3);
  EXPECT_EQ(r.rows.size(), 3u);
  // A period whose from date follows its to date yields no rows.
  EXPECT_TRUE(computeHoldings({{D1, 1, "A", 30}}, TO, FROM, 500).rows.empty());
  // A class whose movements net to nothing: the computation goes on.
  auto zero = computeHoldings({{D1, 1, "A", 10}, {D2, 1, "A", -10}}, D1, TO, 500);
  // The class issues 10 and takes them back, leaving 0 in issue; A's 10 of 10 on D1, the from
  // date, still make a 100.00 maximum.
  EXPECT_EQ(zero.rows.at(0).maxPercent.toString(2), "100.00");
}

}  // namespace
