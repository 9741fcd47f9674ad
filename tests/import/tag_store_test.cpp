// The store of ticked rows: each list a set of its own, ticks set, cleared
// and flipped in any order over many names, long and blank values.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "import/tag_store.h"

namespace {

constexpr int16_t kList = 7, kOther = 8;

std::string name(int i) { return "Company " + std::to_string(i) + " Limited"; }

class TagLists : public ::testing::Test {
 protected:
  void SetUp() override {
    imp::ClearTags(kList);
    imp::ClearTags(kOther);
  }
  void TearDown() override { SetUp(); }
};

// Thousands of names set, cleared and flipped in turns, against a plain set:
// the store grows, drops cleared names and packs its texts again on the way.
TEST_F(TagLists, ManyTicksSetClearedAndFlippedMatchAPlainSet) {
  std::set<std::string> expected;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(imp::SetTag(kList, name(i)), 1);
    expected.insert(name(i));
  }
  EXPECT_EQ(imp::SetTag(kList, name(5)), 0);  // there already
  for (int round = 0; round < 3; ++round) {
    for (int i = round; i < n; i += 3) {
      imp::ClearTag(kList, name(i));
      expected.erase(name(i));
    }
    for (int i = round; i < n; i += 7) {
      imp::FlipTag(kList, name(i));
      if (!expected.erase(name(i))) expected.insert(name(i));
    }
    ASSERT_EQ(imp::TagCount(kList), static_cast<int>(expected.size())) << "round " << round;
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(imp::IsTagged(kList, name(i)), expected.count(name(i)) ? 1 : 0) << name(i) << ", round " << round;
  }
  // Names set again after being cleared are found once.
  for (int i = 0; i < n; i += 2) {
    imp::SetTag(kList, name(i));
    expected.insert(name(i));
  }
  EXPECT_EQ(imp::TagCount(kList), static_cast<int>(expected.size()));
  EXPECT_EQ(imp::IsTagged(kList, name(n)), 0);
  EXPECT_EQ(imp::TagCount(kOther), 0);  // lists are apart
  imp::ClearTags(kList);
  EXPECT_EQ(imp::TagCount(kList), 0);
  EXPECT_EQ(imp::IsTagged(kList, name(2)), 0);
}

TEST_F(TagLists, ValuesAreComparedWholeUpToTheirLimitAndBlankOnesAreNoTicks) {
  const std::string longName(1024, 'x');
  const struct {
    const char* what;
    int16_t list;
    std::string set, asked;
    int tagged;
  } cases[] = {
      {"exact text", kList, "Acme Ltd", "Acme Ltd", 1},
      {"case counts", kList, "Acme Ltd", "ACME LTD", 0},
      {"trailing blank counts", kList, "Acme Ltd", "Acme Ltd ", 0},
      {"a prefix is another value", kList, "Acme Ltd", "Acme", 0},
      {"past 1024 characters nothing counts", kList, longName + "a", longName + "b", 1},
      {"blank value", kList, "   ", "   ", 0},
      {"list 0", 0, "Acme Ltd", "Acme Ltd", 0},
      {"other list", kOther, "Acme Ltd", "Acme Ltd", 1},
  };
  for (const auto& c : cases) {
    SetUp();
    imp::SetTag(c.list, c.set);
    EXPECT_EQ(imp::IsTagged(c.list, c.asked), c.tagged) << c.what;
    EXPECT_EQ(imp::TagCount(c.list), c.list && c.set.find_first_not_of(' ') != std::string::npos ? 1 : 0) << c.what;
    imp::FlipTag(c.list, c.asked);
    EXPECT_EQ(imp::IsTagged(c.list, c.set), c.tagged ? 0 : c.list && c.set != "   " ? 1 : 0) << c.what;
  }
}

}  // namespace
