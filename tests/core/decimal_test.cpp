// Exact decimal arithmetic, rounding and the fixed-place fields.
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using rt::Decimal;

// Parses a literal the test expects to be a number. A failed parse is recorded as a test failure
// and gives zero, so the later checks still run.
Decimal d(const char* s) {
  auto v = Decimal::parse(s);
  EXPECT_TRUE(v.has_value()) << s;
  return v.value_or(Decimal());
}

TEST(Decimal, AddsTenthsExactly) {
  EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
  EXPECT_EQ((d("0.1") + d("0.2")).toString(), "0.3");
  Decimal sum;
  for (int i = 0; i < 1000; ++i) sum += d("0.01");
  EXPECT_EQ(sum, Decimal(10));
  EXPECT_EQ(d("1.5") - d("2.25"), d("-0.75"));
  EXPECT_EQ(d("0.1") * d("0.1"), d("0.01"));
  EXPECT_EQ((d("1.2345678") * Decimal(1000)).toString(), "1234.5678");
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  struct Case {
    const char* value;
    int places;
    const char* want;
  } cases[] = {
      {"2.345", 2, "2.35"},  {"-2.345", 2, "-2.35"},  {"2.344", 2, "2.34"},    {"0.5", 0, "1"},
      {"-0.5", 0, "-1"},     {"1.4999", 0, "1"},      {"0.1449", 2, "0.14"},   {"9.995", 2, "10.00"},
      {"150", -2, "200"},    {"149", -2, "100"},      {"-0.004", 2, "0.00"},   {"0.12345675", 7, "0.1234568"},
      {"7", 2, "7.00"},
  };
  // The value is rounded and then printed with that many places. A negative count rounds to tens
  // or hundreds and prints no places, so 150 at -2 gives 200. -0.004 rounds to zero and prints
  // with no sign, and 9.995 carries up to 10.00.
  for (const auto& c : cases) EXPECT_EQ(d(c.value).round(c.places).toString(c.places < 0 ? 0 : c.places), c.want) << c.value;
  // truncate cuts toward zero instead of rounding, so -2.349 keeps -2.34 rather than -2.35.
  EXPECT_EQ(d("-2.349").truncate(2), d("-2.34"));
}

TEST(Decimal, DividesToThirtyOneDigits) {
  // Division keeps 31 significant digits and rounds the last one: 2/3 ends in 7. In 200/3 two
  // digits stand before the point, leaving 29 after it.
  EXPECT_EQ((Decimal(1) / Decimal(3)).toString(), "0.3333333333333333333333333333333");
  EXPECT_EQ((Decimal(2) / Decimal(3)).toString(), "0.6666666666666666666666666666667");
  EXPECT_EQ((Decimal(200) / Decimal(3)).toString(), "66.66666666666666666666666666667");
  EXPECT_EQ(Decimal(10) / Decimal(4), d("2.5"));
  EXPECT_EQ(Decimal(-7) / d("0.5"), Decimal(-14));
  EXPECT_EQ((d("1000.00") / Decimal(3)).round(2), d("333.33"));
  EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
  EXPECT_EQ(Decimal(7) % Decimal(3), Decimal(1));
  // The remainder takes the sign of the dividend, so -7 % 3 is -1, not 2.
  EXPECT_EQ(Decimal(-7) % Decimal(3), Decimal(-1));
  EXPECT_EQ(d("7.5") % Decimal(2), d("1.5"));
}

TEST(Decimal, HoldsThirtyOneDigitsAndNoMore) {
  // Thirty-one nines is the largest value. One digit more is an overflow: arithmetic throws, and
  // parse refuses the text.
  const char* max = "9999999999999999999999999999999";
  EXPECT_EQ(d(max).toString(), max);
  EXPECT_EQ((d(max) - Decimal(1)).toString(), "9999999999999999999999999999998");
  EXPECT_THROW(d(max) + Decimal(1), std::overflow_error);
  EXPECT_FALSE(Decimal::parse("10000000000000000000000000000000").has_value());
  // Large money amounts stay exact to the penny.
  Decimal big = d("12345678901234567890123456.78");
  EXPECT_EQ((big + d("0.01")).toString(), "12345678901234567890123456.79");
  EXPECT_EQ((big * Decimal(10)).toString(), "123456789012345678901234567.8");
  // A product with too many places keeps 31 significant digits.
  EXPECT_EQ((d("1.000000000000001") * d("1.000000000000001")).toString(), "1.000000000000002000000000000001");
  EXPECT_EQ((d("1.0000000000000001") * d("1.0000000000000001")).toString(), "1.0000000000000002");
  // The exact product 0.00…015 needs 32 places. Rounded half away from zero to 31 places, it ends
  // in 2.
  EXPECT_EQ((d("0.5") * d("0.0000000000000000000000000000003")).toString(), "0.0000000000000000000000000000002");
}

TEST(Decimal, ReadsAndWritesText) {
  struct Case {
    const char* text;
    const char* want;  // nullptr: not a number
  } cases[] = {
      {" 12 ", "12"}, {"-0.50", "-0.5"}, {"+1,234.56", "1234.56"}, {".5", "0.5"}, {"-0", "0"},
      {"007", "7"},   {"", nullptr},     {"abc", nullptr},         {"1.2.3", nullptr}, {"--1", nullptr},
      {"1e5", nullptr}, {"-", nullptr},  {"1,", nullptr},
  };
  // parse accepts blanks around the number, a leading sign, thousands commas and a bare leading
  // point. It refuses exponents, doubled signs, a lone sign, a trailing comma and a second point.
  for (const auto& c : cases) {
    auto v = Decimal::parse(c.text);
    if (c.want == nullptr) {
      EXPECT_FALSE(v.has_value()) << c.text;
    } else {
      ASSERT_TRUE(v.has_value()) << c.text;
      EXPECT_EQ(v->toString(), c.want) << c.text;
    }
  }
  // fromText gives zero for text that parse refuses.
  EXPECT_EQ(Decimal::fromText("abc"), Decimal(0));
  EXPECT_EQ(d("1.5").toString(2), "1.50");
  EXPECT_EQ(Decimal(0).toString(2), "0.00");
  EXPECT_EQ(d("-0.05").toString(2), "-0.05");
  // toInt64 drops the fraction toward zero, so -2.7 gives -2.
  EXPECT_EQ(d("-2.7").toInt64(), -2);
  EXPECT_EQ(d("123456.789").toInt64(), 123456);
  EXPECT_DOUBLE_EQ(d("-2.5").toDouble(), -2.5);
}

TEST(Decimal, ComparesValuesWhateverTheirPlaces) {
  EXPECT_EQ(d("1.50"), d("1.5"));
  EXPECT_LT(Decimal(-1), d("0.5"));
  EXPECT_LT(d("-2.5"), d("-2.25"));
  EXPECT_GT(d("10.01"), Decimal(10));
  EXPECT_EQ(d("0.00"), Decimal(0));
}

TEST(DecimalField, AssignmentRoundsToItsPlaces) {
  // A Dec field rounds to its places on every assignment, compound ones included. 10.005 becomes
  // 10.01, and adding 0.004 then gives 10.014, which rounds back to 10.01.
  rt::Dec<15, 2> money = d("10.005");
  EXPECT_EQ(money.value(), d("10.01"));
  EXPECT_EQ(money.toString(), "10.01");
  rt::Dec<11, 0> shares = d("2.5");
  EXPECT_EQ(shares.value(), Decimal(3));
  rt::Dec<16, 7> perShare = Decimal(1) / Decimal(3);
  EXPECT_EQ(perShare.toString(), "0.3333333");
  money += d("0.004");
  EXPECT_EQ(money.value(), d("10.01"));
  money = money * 3;
  EXPECT_EQ(money.toString(), "30.03");
  rt::Dec<15, 2> other = d("0.97");
  EXPECT_TRUE(money + other == 31);
  EXPECT_TRUE(other < money);
  rt::Dec<5, 2> small = d("999.99");
  EXPECT_TRUE(small.fits());
  small = Decimal(1000);
  // fits reports whether the value fits the declared digits and places. 1000.00 needs 6 digits
  // where the field has 5.
  EXPECT_FALSE(small.fits());
  EXPECT_EQ(small.value(), Decimal(1000));  // kept, never cut
}

// Typed input, filters and comma-separated files hand over numbers of any
// length: each rounds or is refused, none stops the program.
TEST(Decimal, ReadsNumbersOfAnyLength) {
  const std::string zeros110(110, '0'), zeros10k(10000, '0');
  struct Case {
    std::string text;
    const char* parsed;    // nullptr: refused
    const char* deformed;  // through "@n9.2"
  } cases[] = {
      {"0." + zeros110 + "1", "0", "0"},
      {"0." + zeros10k + "1", "0", "0"},
      {"-0." + zeros110 + "5", "0", "0"},
      {"0." + std::string(10000, '3'), "0.3333333333333333333333333333333", "0.33"},
      {"1." + std::string(110, '5'), "1.555555555555555555555555555556", "1.56"},
      {"1" + zeros110, nullptr, "0"},
      {std::string(10000, '9'), nullptr, "0"},
      {zeros10k + "12.5", "12.5", "12.5"},
  };
  // Extra digits after the point round to 31 significant digits, and leading zeros do not count. A
  // whole part longer than 31 digits is refused. Through "@n9.2", deformat gives 0 for refused
  // text and rounds the rest to two places.
  for (const auto& c : cases) {
    auto v = Decimal::parse(c.text);
    if (c.parsed == nullptr) {
      EXPECT_FALSE(v.has_value()) << c.text.size();
    } else {
      ASSERT_TRUE(v.has_value()) << c.text.size();
      EXPECT_EQ(v->toString(), c.parsed) << c.text.size();
    }
    EXPECT_EQ(rt::deformat(c.text, "@n9.2"), c.deformed) << c.text.size();
    EXPECT_EQ(rt::readNumber(c.text, "@n9.2").has_value(), c.parsed != nullptr) << c.text.size();
  }
  // Units at a scale far outside the table of powers.
  EXPECT_EQ(Decimal::fromUnits(1, 200), Decimal(0));
  EXPECT_EQ(Decimal::fromUnits(0, -200), Decimal(0));
  EXPECT_THROW(Decimal::fromUnits(1, -200), std::overflow_error);
  EXPECT_THROW(Decimal::fromUnits(1, -31), std::overflow_error);
  EXPECT_EQ(Decimal::fromUnits(1, -30).toString(), "1" + std::string(30, '0'));
}

}  // namespace
