// Text and value helpers, addresses and postcodes: worked examples.
#include <gtest/gtest.h>

#include <array>

#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/address/EXTRACTPOSTCODE.h"
#include "functions/address/FORMATADDRESS.h"
#include "functions/address/FUZZYMATCHUK.h"
#include "functions/address/SPLITPOSTCODE.h"
#include "functions/text/ALPHANUMONLY.h"
#include "functions/text/ALPHANUMSPACEONLY.h"
#include "functions/text/CONDITIONALASSIGN.h"
#include "functions/text/CONVERTCURRENCYSYMBOL.h"
#include "functions/text/DDMMCCYY.h"
#include "functions/text/FIRSTCAP.h"
#include "functions/text/FORMATFORPROMPT.h"
#include "functions/text/GETSHORTNAME.h"
#include "functions/text/IDFROMSTRING.h"
#include "functions/text/ISALPHAONLY.h"
#include "functions/text/ISNUMONLY.h"
#include "functions/text/MONTHNAMETONUMBER.h"
#include "functions/text/MONTHNUMBERTONAME.h"
#include "functions/text/REPLACEBRACKETS.h"
#include "functions/text/SIGFIG.h"
#include "functions/text/STRIPCHARS.h"
#include "functions/text/STRIPNULLS.h"
#include "functions/text/STRIPTRAILINGZEROS.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace {

// The filters upper-case what they keep: "ab-12 c" keeps only A, B, 1, 2 and C, and the
// space-keeping variant also collapses each run of spaces and trims both ends, so "  a - b  c"
// becomes "A B C". ISNUMONLY rejects the decimal point. An empty string passes ISALPHAONLY, but a
// space fails it. FORMATFORPROMPT doubles "&" only when its second argument is 1.
TEST(TextHelpers, FiltersAndTests) {
  EXPECT_EQ(tq::ALPHANUMONLY("ab-12 c"), "AB12C");
  EXPECT_EQ(tq::ALPHANUMSPACEONLY("  a - b  c"), "A B C");
  EXPECT_EQ(tq::ISNUMONLY("0123"), 1);
  EXPECT_EQ(tq::ISNUMONLY("12.5"), 0);
  EXPECT_EQ(tq::ISALPHAONLY(""), 1);
  EXPECT_EQ(tq::ISALPHAONLY("ab c"), 0);
  EXPECT_EQ(tq::CONVERTCURRENCYSYMBOL("£5 €6 ¥7"), "GBP5 EUR6 JPY7");
  EXPECT_EQ(tq::FORMATFORPROMPT("A & B", 1), "A && B");
  EXPECT_EQ(tq::FORMATFORPROMPT("A & B"), "A & B");

  // STRIPNULLS edits the string in place. With no flags the tab is dropped. With the second
  // argument 1 the tab becomes a space. UTF-8 letters survive the plain call, but with the third
  // argument 1 the "ë" is removed as well.
  std::string s = "a\tb";
  tq::STRIPNULLS(s);
  EXPECT_EQ(s, "ab");
  s = "a\tb";
  tq::STRIPNULLS(s, 1);
  EXPECT_EQ(s, "a b");
  s = "Zoë";
  tq::STRIPNULLS(s);
  EXPECT_EQ(s, "Zoë");
  tq::STRIPNULLS(s, 0, 1);
  EXPECT_EQ(s, "Zo");
  // Each character listed in the second argument becomes the replacement text, and the outer
  // spaces are trimmed: " a;b,c " gives "a-b-c".
  s = " a;b,c ";
  tq::STRIPCHARS(s, ";,", "-");
  EXPECT_EQ(s, "a-b-c");
}

// FIRSTCAP capitalises each word after lower-casing it. "and" stays lower-case even as the last
// word, and a word after "(" is capitalised. A letter after an apostrophe stays lower-case, so
// "o'brien" becomes "O'brien".
TEST(TextHelpers, NamesMonthsAndNumbers) {
  EXPECT_EQ(tq::FIRSTCAP("JOHN SMITH AND SONS (LEEDS) LTD"), "John Smith and Sons (Leeds) Ltd");
  EXPECT_EQ(tq::FIRSTCAP("o'brien"), "O'brien");
  EXPECT_EQ(tq::FIRSTCAP("smith and"), "Smith and");
  // Each forename is cut to an initial with a full stop, one per word. With no title and no
  // forenames only the surname is left, with no leading space.
  EXPECT_EQ(tq::GETSHORTNAME("Mr", "john paul", "Smith"), "Mr J. P. Smith");
  EXPECT_EQ(tq::GETSHORTNAME("", "", "Smith"), "Smith");
  // Month names are matched on an abbreviation in any case ("sept" gives 9). An unknown name gives
  // 0, and a month number outside 1..12 gives "***".
  EXPECT_EQ(tq::MONTHNAMETONUMBER("sept"), 9);
  EXPECT_EQ(tq::MONTHNAMETONUMBER("Smarch"), 0);
  EXPECT_EQ(tq::MONTHNUMBERTONAME(13), "***");
  EXPECT_EQ(tq::MONTHNUMBERTONAME(2), "February");
  struct Case {
    const char* value;
    int figures;
    const char* expected;
  } cases[] = {{"3.333333333", 8, "3.3333333"}, {"2.50", 8, "2.5"},       {"12345.678", 8, "12345.678"},
               {"0.5", 8, "0.5"},               {"0.012345678", 3, "0.012"} /* below 1 the step counts from the point */, {"12000000000", 8, "*Number Too Large*"},
               {"0", 8, "0"},                   {"987654", 3, "988000"}};
  // Trailing zeros are dropped ("2.50" gives "2.5"). Whole numbers keep their magnitude when
  // rounded: "987654" to 3 figures gives 988000. The 11-digit "12000000000" at 8 figures is
  // refused with "*Number Too Large*".
  for (const auto& c : cases) EXPECT_EQ(tq::SIGFIG(c.value, c.figures), c.expected) << c.value;
  // Zeros are removed only after a decimal point, and the point goes too when nothing follows it:
  // "5.000" gives "5". "100" has no point, so it keeps its zeros.
  EXPECT_EQ(tq::STRIPTRAILINGZEROS("1.2300"), "1.23");
  EXPECT_EQ(tq::STRIPTRAILINGZEROS("5.000"), "5");
  EXPECT_EQ(tq::STRIPTRAILINGZEROS("100"), "100");
}

TEST(TextHelpers, DayNumbersAsEightDigitsAndCurlyBrackets) {
  struct Case {
    int d, m, y;
    const char* text;
  } cases[] = {{1, 1, 1801, "01011801"}, {9, 9, 2009, "09092009"}, {29, 2, 2000, "29022000"}, {31, 12, 2099, "31122099"}};
  // Day and month are padded to two digits and the year is written in full. The cases cover 1801
  // to 2099, including the leap day 29 February 2000.
  for (const auto& c : cases) EXPECT_EQ(tq::DDMMCCYY(rt::makeDate(c.d, c.m, c.y)), c.text) << c.text;
  // Only the four bracket characters change; other characters, UTF-8 included, are copied.
  EXPECT_EQ(tq::REPLACEBRACKETS("Smith (UK) [2010] {x} – £5 <a>"), "Smith {UK} {2010} {x} – £5 <a>");
  EXPECT_EQ(tq::REPLACEBRACKETS(""), "");
}

// For CONDITIONALASSIGN, "|" for text and the smallest int32_t written as text for numbers mean
// "not supplied", so the field keeps its value. An empty string counts as a real value and clears
// the text.
TEST(TextHelpers, ConditionalAssignKeepsFieldsNotSupplied) {
  rt::Text<20> text = "kept";
  int32_t number = 7;
  tq::CONDITIONALASSIGN(text, "|");
  tq::CONDITIONALASSIGN(number, "-2147483648");
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(number, 7);
  tq::CONDITIONALASSIGN(text, "");
  tq::CONDITIONALASSIGN(number, "42");
  EXPECT_EQ(text, "");
  EXPECT_EQ(number, 42);
}

// Two calls on the same text give different results, each starting "UID:". Passing 1 as the second
// argument reverses the scramble. The result then starts with the original text and "|", and only
// those first 11 characters are checked.
TEST(TextHelpers, ScrambledReferencesDifferAndScrambleBack) {
  std::string a = tq::IDFROMSTRING("Smith John"), b = tq::IDFROMSTRING("Smith John");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.substr(0, 4), "UID:");
  EXPECT_EQ(tq::IDFROMSTRING(a, 1).substr(0, 11), "Smith John|");
}

TEST(Addresses, JoinCompareAndPostcodes) {
  // CONCATADDRESS skips empty lines and joins the rest with CR LF. FORMATADDRESS keeps an empty
  // first line, so its result starts with CR LF.
  EXPECT_EQ(tq::CONCATADDRESS("", "1 High Street", "", "Leeds"), "1 High Street\r\nLeeds");
  EXPECT_EQ(tq::FORMATADDRESS("", "Leeds"), "\r\nLeeds");
  // The comparison ignores commas, full stops and case. An empty address never matches unless the
  // third argument is 1.
  EXPECT_EQ(tq::COMPAREADDRESSES("1, High St.", "1 high st"), 1);
  EXPECT_EQ(tq::COMPAREADDRESSES("", "1 high st"), 0);
  EXPECT_EQ(tq::COMPAREADDRESSES("", "1 high st", 1), 1);

  struct Case {
    const char* address;
    const char* postcode;
    const char* rest;
  } cases[] = {
      {"12 Park Road Leeds LS1 4DY", "LS1 4DY", "12 Park Road Leeds "},
      {"12 Park Road Leeds LS1 4DY, UK", "", "12 Park Road Leeds LS1 4DY, UK"},
      {"12 Park Road Leeds LS14DY", "", "12 Park Road Leeds LS14DY"},
      {"Piccadilly Manchester M1 1AE", "M1 1AE", "Piccadilly Manchester "},
      {"London EC1A 1BB", "EC1A 1BB", "London "},
  };
  // A postcode is taken only when it ends the address and has its space. It is removed from the
  // address, and the space before it stays. A postcode followed by ", UK", or written without its
  // space as "LS14DY", is not found, and the address is left unchanged.
  for (const auto& c : cases) {
    std::string address = c.address;
    EXPECT_EQ(tq::EXTRACTPOSTCODE(address), c.postcode) << c.address;
    EXPECT_EQ(address, c.rest) << c.address;
  }

  // SPLITPOSTCODE upper-cases the postcode into seven cells and keeps the inward part in the last
  // three. The two-character outward part "M1" is therefore padded with two spaces. "SW1A1AA"
  // fills every cell, and longer input keeps only its first seven characters.
  std::array<std::string, 7> cells;
  tq::SPLITPOSTCODE("m1 1ae", cells);
  EXPECT_EQ(cells, (std::array<std::string, 7>{"M", "1", " ", " ", "1", "A", "E"}));
  tq::SPLITPOSTCODE("SW1A1AA", cells);
  EXPECT_EQ(cells, (std::array<std::string, 7>{"S", "W", "1", "A", "1", "A", "A"}));
  tq::SPLITPOSTCODE("ABCDEFGHI", cells);
  EXPECT_EQ(cells, (std::array<std::string, 7>{"A", "B", "C", "D", "E", "F", "G"}));

  // A UK country code matches a UK subdivision code such as "GB-SCT". Another country, or an empty
  // second code, gives 0.
  EXPECT_EQ(tq::FUZZYMATCHUK("GBR", "GB-SCT"), 1);
  EXPECT_EQ(tq::FUZZYMATCHUK("GBR", "IRL"), 0);
  EXPECT_EQ(tq::FUZZYMATCHUK("FRA", ""), 0);
}

}  // namespace
