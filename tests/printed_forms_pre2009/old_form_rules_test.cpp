// The fill rules of the older forms: the presenter's address of the
// multiple-forms mode, form 190's strike-outs, the postcode boxes and the
// annual return's layout by its made-up date.
#include <gtest/gtest.h>

#include "reports/forms_pre2009/old_form_rules.h"
#include "runtime/core/date.h"

namespace p = tq::forms_pre2009;

TEST(OldFormRules, PresenterAddressSplitsTheFirstLineAtItsFirstComma) {
  struct Case {
    const char* add1;
    bool blank;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"Suite 4, Filing House", false, "Suite 4", "Filing House"},
      {"Suite 4,   Filing House, Dock Road", false, "Suite 4", "Filing House, Dock Road"},
      {"1 Filing Street", false, "1 Filing Street", ""},
      {"Suite 4,", false, "Suite 4", ""},
      {"Suite 4, Filing House", true, "", ""},
  };
  for (const Case& c : cases) {
    p::FormAddress a = p::presenterAddress(c.add1, "Cardiff", "Glamorgan", "CF14 3UZ", "Wales", c.blank);
    EXPECT_EQ(a.line1, c.line1) << c.add1;
    EXPECT_EQ(a.line2, c.line2) << c.add1;
    EXPECT_EQ(a.town, c.blank ? "" : "Cardiff");
    EXPECT_EQ(a.postcode, c.blank ? "" : "CF14 3UZ");
    EXPECT_EQ(a.country, c.blank ? "" : "Wales");
  }
}

// The cases show the strike-outs. For one register (single 0), the multi-register wording and
// "are" get 20 dashes. For several registers (single 1), the single-register wording and "is" get
// them instead. The batch value 99 strikes neither alternative. The 40-dash duplicate line is left
// empty only when duplicate is 1.
TEST(OldFormRules, Form190StrikeOuts) {
  const std::string h20(20, '-'), h40(40, '-');
  struct Case {
    uint8_t single, duplicate;
    std::string singleRegister, multiRegister, is, are, duplicateLine;
  } cases[] = {
      {0, 1, "", h20, "", h20, ""},     // one register, in duplicate
      {1, 0, h20, "", h20, "", h40},    // several registers
      {99, 0, "", "", "", "", h40},     // batch: both alternatives stay
  };
  for (const Case& c : cases) {
    p::StrikeOuts s = p::strikeOuts(c.single, c.duplicate);
    EXPECT_EQ(s.singleRegister, c.singleRegister) << int(c.single);
    EXPECT_EQ(s.multiRegister, c.multiRegister) << int(c.single);
    EXPECT_EQ(s.is, c.is) << int(c.single);
    EXPECT_EQ(s.are, c.are) << int(c.single);
    EXPECT_EQ(s.duplicate, c.duplicateLine) << int(c.single);
  }
}

// The boxes are filled in capitals with the space dropped. The outward code is left-aligned in the
// first four boxes and the inward code fills the last three, so "n1 9gu" gives N, 1, blank, blank,
// 9, G, U.
TEST(OldFormRules, SevenPostcodeBoxes) {
  struct Case {
    const char* postcode;
    std::array<const char*, 7> boxes;
  } cases[] = {
      {"CF14 3UZ", {"C", "F", "1", "4", "3", "U", "Z"}},
      {"n1 9gu", {"N", "1", " ", " ", "9", "G", "U"}},
      {"EC1A 1BB", {"E", "C", "1", "A", "1", "B", "B"}},
      {"", {" ", " ", " ", " ", " ", " ", " "}},
  };
  for (const Case& c : cases) {
    auto boxes = p::postcodeBoxes(c.postcode);
    for (int i = 0; i < 7; ++i) {
      // An empty box is compared as one space, so an empty string and " " both pass for a blank
      // box.
      std::string got = boxes[i].empty() ? " " : boxes[i];
      EXPECT_EQ(got, c.boxes[i]) << c.postcode << " box " << i + 1;
    }
  }
}

// Only the boundary dates are checked. For companies, up to 30/9/2008 gives Older363a, from
// 1/10/2008 to 30/9/2009 gives Newer363a, and from 1/10/2009 gives Ar01. LLPs keep Llp363 through
// 30/9/2009 and switch to LlAr01 on 1/10/2009.
TEST(OldFormRules, AnnualReturnLayoutByMadeUpDate) {
  using L = p::ReturnLayout;
  struct Case {
    int d, m, y;
    bool llp;
    L layout;
  } cases[] = {
      {30, 9, 2008, false, L::Older363a}, {1, 10, 2008, false, L::Newer363a}, {30, 9, 2009, false, L::Newer363a},
      {1, 10, 2009, false, L::Ar01},      {30, 9, 2008, true, L::Llp363},    {30, 9, 2009, true, L::Llp363},
      {1, 10, 2009, true, L::LlAr01},
  };
  for (const Case& c : cases)
    EXPECT_EQ(p::returnLayout(rt::makeDate(c.d, c.m, c.y), c.llp), c.layout) << c.d << "/" << c.m << "/" << c.y;
}
