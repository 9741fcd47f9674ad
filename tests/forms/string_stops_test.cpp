// String stops of the scroll thumb: the range between two key values in 99 steps.
#include <gtest/gtest.h>

#include "forms/string_stops.h"

namespace {

using namespace tq::forms;

TEST(StringStops, RootAndEndStopsFollowTheTwoValues) {
  struct Case {
    const char *low, *high;
    int size;
    const char *first, *middle, *last;
  } cases[] = {
      // The common prefix is the root; the four characters after it are the stop strings.
      {"ACCOUNTS", "ACCRUALS", 8, "ACCOUNT", nullptr, "ACCRUAL"},
      // Equal values: every stop between is the low stop.
      {"BANKS", "BANKS", 5, "BANKS", "BANKS", "BANKS"},
      // Lower case is compared as capitals.
      {"accounts", "accruals", 8, "accOUNT", nullptr, "accRUAL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.low) + ".." + c.high);
    auto stops = stringStops(c.low, c.high, c.size);
    EXPECT_EQ(stops[0], c.first);
    EXPECT_EQ(stops[99], c.last);
    if (c.middle) {
      for (int i = 1; i < 99; ++i) EXPECT_EQ(stops[size_t(i)], c.middle) << i;
    }
  }
}

TEST(StringStops, MiddleStopLiesHalfWayBetweenTheEnds) {
  auto stops = stringStops("ACCOUNTS", "ACCRUALS", 8);
  EXPECT_EQ(stops[50].substr(0, 3), "ACC");
  EXPECT_GT(stops[50], "ACCP");
  EXPECT_LT(stops[50], "ACCR");
}

TEST(StringStops, ShortHighValueIsPaddedWithTheLastLetter) {
  // "AB" padded with Z sorts after every longer value beginning with it.
  StringStopState s;
  setupStringStops(s, "AAAA", "AB", 6);
  EXPECT_EQ(s.stringRoot, "A");
  EXPECT_EQ(s.highString, "BZZZ");
  auto stops = stringStops("AAAA", "AB", 6);
  EXPECT_EQ(stops[99], "ABZZZ");
  EXPECT_GT(stops[99], "ABYYYY");
}

TEST(StringStops, AlphabetFollowsTheListType) {
  EXPECT_EQ(sortAlphabet(STOPS_LETTERS), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(sortAlphabet(STOPS_DIGITS), "0123456789");
  EXPECT_EQ(sortAlphabet(STOPS_LETTERS | STOPS_CASE_SENSITIVE).size(), 52u);
}

TEST(StringStops, ProgramStateGivesTheStopsInTurn) {
  SETUPSTRINGSTOPS("ACCOUNTS", "ACCRUALS", 8);
  EXPECT_EQ(NEXTSTRINGSTOP(), "ACCOUNT");
  for (int i = 1; i < 99; ++i) NEXTSTRINGSTOP();
  EXPECT_EQ(NEXTSTRINGSTOP(), "ACCRUAL");
}

}  // namespace
