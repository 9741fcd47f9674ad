// Fixed-size text values and the runtime's string helpers.
#include "runtime/core/text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Text<N> keeps N characters, not bytes: seven "£" of two bytes each are cut to five characters
// (ten bytes), and length() counts 5. CString<5> keeps only four.
TEST(Text, CutsOnTheRightByCharacters) {
  rt::Text<5> t = "abcdefg";
  EXPECT_EQ(t.str(), "abcde");
  t = "£££££££";  // two bytes each
  EXPECT_EQ(t.str(), "£££££");
  EXPECT_EQ(t.length(), 5u);
  // A longer Text converts to a shorter one by cutting, so "wxyz" becomes "wxy".
  rt::Text<3> shorter = rt::Text<10>("wxyz");
  EXPECT_EQ(shorter.str(), "wxy");
  rt::CString<5> c = "abcdefg";
  EXPECT_EQ(c.str(), "abcd");
  std::string back = t;
  EXPECT_EQ(back, "£££££");
  std::ostringstream os;
  os << t << "|" << (c + "!");
  EXPECT_EQ(os.str(), "£££££|abcd!");
}

TEST(Text, ComparesWithoutTrailingSpaces) {
  rt::Text<10> a = "ab   ";
  EXPECT_TRUE(a == "ab");
  EXPECT_TRUE(a == std::string("ab "));
  EXPECT_TRUE(a == rt::Text<4>("ab"));
  // Only trailing spaces are ignored; a leading space makes the values differ.
  EXPECT_FALSE(a == " ab");
  EXPECT_TRUE(a < "abc");
  EXPECT_TRUE(rt::Text<10>("b") > a);
  // "é" (U+00E9) sorts above "z" (U+007A) because the comparison is by code point, not by locale.
  EXPECT_TRUE(rt::Text<3>("é") > rt::Text<3>("z"));  // code point order
  EXPECT_EQ(a.clip(), "ab");
  // padded() pads to N characters, not bytes: one "é" plus three spaces.
  EXPECT_EQ(rt::Text<4>("é").padded(), "é   ");
  EXPECT_TRUE(rt::Text<4>("   ").blank());
  EXPECT_FALSE(a.blank());
}

TEST(TextHelpers, CountAndCutUtf8Characters) {
  EXPECT_EQ(rt::charLength("a£€😀"), 4u);
  // Bytes that do not form valid UTF-8 each count as one character, so nothing is dropped when
  // lengths are measured.
  EXPECT_EQ(rt::charLength("\xff\xfe"), 2u);   // stray bytes count one each
  EXPECT_EQ(rt::charLength("\xe2\x82"), 2u);   // a sequence cut short
  EXPECT_EQ(rt::cut("a£€😀", 3), "a£€");
  EXPECT_EQ(rt::cut("ab", 5), "ab");
  EXPECT_EQ(rt::clip("  a b  "), "  a b");
  EXPECT_EQ(rt::clip("   "), "");
}

// Start counts from 1, and len covers positions start..start+len-1, whatever part of that falls
// inside the text. So (0, 2) yields only "H", and (-5, 3) covers -5..-3 and yields "".
TEST(TextHelpers, SubTakesCharactersFromOneBasedStart) {
  struct Case {
    const char* s;
    long start, len;
    const char* want;
  } cases[] = {
      {"Hello", 2, 3, "ell"}, {"Hello", 4, 10, "lo"}, {"Hello", 0, 2, "H"}, {"Hello", 6, 1, ""},
      {"Hello", 1, 0, ""},    {"£ab", 1, 1, "£"},     {"a£b", 2, 2, "£b"},  {"Hello", -5, 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::sub(c.s, c.start, c.len), c.want) << c.s << " " << c.start << " " << c.len;
}

TEST(TextHelpers, CaseMapping) {
  EXPECT_EQ(rt::upper("café Ab1"), "CAFÉ AB1");
  EXPECT_EQ(rt::lower("ÀÉ×Z"), "àé×z");
  EXPECT_EQ(rt::upper("÷ß€"), "÷ß€");
  EXPECT_EQ(rt::compareNoCase("abc  ", "ABC"), 0);
  EXPECT_LT(rt::compareNoCase("a", "B"), 0);
  EXPECT_GT(rt::compareNoCase("b ", "A"), 0);
  EXPECT_TRUE(rt::equalNoCase("Café", "CAFÉ "));
  EXPECT_FALSE(rt::equalNoCase(" a", "a"));
}

// The search tries positions start, start+step, and so on. "ab" in "xxabab" with step 2 tries 1
// and 3 and matches at 3. In "xabab" it tries 1, 3 and 5, where it finds "xa", "ba" and a lone
// "b", so the result is 0. A step of 0 or an empty needle also gives 0.
TEST(TextHelpers, InstringFindsOneBasedPositions) {
  struct Case {
    const char* needle;
    const char* hay;
    long step, start;
    size_t want;
  } cases[] = {
      {"lo", "hello", 1, 1, 4},   {"x", "hello", 1, 1, 0},   {"ab", "xxabab", 2, 1, 3}, {"ab", "xabab", 2, 1, 0},
      {"a", "banana", 1, 3, 4},   {"a", "banana", 1, 7, 0},  {"b", "£b", 1, 1, 2},       {"", "abc", 1, 1, 0},
      {"a", "abc", 0, 1, 0},      {"abc", "ab", 1, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::instring(c.needle, c.hay, c.step, c.start), c.want) << c.needle << " in " << c.hay;
}

// left drops leading spaces and pads to the width, which defaults to the input's length (4 for "
// ab"). centre puts the extra space on the right: "ab" in 7 gets 2 spaces left and 3 right. all
// repeats its text to the length, uses spaces for "", and defaults to 255.
TEST(TextHelpers, JustifyAndRepeat) {
  EXPECT_EQ(rt::left("  ab", 5), "ab   ");
  EXPECT_EQ(rt::left("  ab"), "ab  ");
  EXPECT_EQ(rt::right("ab  ", 5), "   ab");
  EXPECT_EQ(rt::right("£ ", 3), "  £");
  EXPECT_EQ(rt::centre(" ab ", 7), "  ab   ");
  EXPECT_EQ(rt::left("abcdef", 3), "abc");
  EXPECT_EQ(rt::all("ab", 5), "ababa");
  EXPECT_EQ(rt::all("-", 3), "---");
  EXPECT_EQ(rt::all("£x", 3), "£x£");
  EXPECT_EQ(rt::all("", 2), "  ");
  EXPECT_EQ(rt::all("*").size(), 255u);
}

TEST(TextHelpers, NumericTest) {
  // One sign, one decimal point and surrounding spaces are accepted; a space inside the number, a
  // second point, or no digit at all is refused.
  for (const char* yes : {"0", "12345", " -1.5 ", "+3", ".5", "5."}) EXPECT_TRUE(rt::isNumeric(yes)) << yes;
  for (const char* no : {"", "  ", "-", ".", "1.2.3", "12a", "1 2", "SC012345"})
    EXPECT_FALSE(rt::isNumeric(no)) << no;
}

}  // namespace
