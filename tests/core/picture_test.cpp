// Display pictures: formatting values and reading typed text back.
#include "runtime/core/picture.h"

#include <gtest/gtest.h>

#include "runtime/core/date.h"
#include "runtime/core/decimal.h"

namespace {

using rt::Decimal;

// Values are written as text so they keep exact decimals.
Decimal pictureDecimal(const char* s) { return Decimal::parse(s).value(); }

TEST(Picture, FormatsNumbers) {
  struct Case {
    const char* value;
    const char* picture;
    const char* want;
  } cases[] = {
      {"1234567.891", "@n14.2", "  1,234,567.89"},
      {"-1234.5", "@n-14.2", "     -1,234.50"},
      {"-1234.5", "@n14.2", "     -1,234.50"},
      {"-1234.5", "@n(14.2)", "    (1,234.50)"},
      {"-1234.5", "@n14.2-", "     1,234.50-"},
      {"0", "@n14.2b", ""},
      {"0.001", "@n14.2b", ""},
      {"0", "@n14.2", "          0.00"},
      {"1234.5", "@N~£~15.2", "      £1,234.50"},
      {"1234.5", "@N~EUR~17.2b", "      EUR1,234.50"},
      {"-5", "@N~£~-10.2", "    -£5.00"},
      {"1234", "@n_8", "    1234"},
      {"1234", "@n8_", "    1234"},
      {"42", "@n08", "00000042"},
      {"123456", "@n3", "###"},
      {"7", "@n3", "  7"},
      {"999", "@n3", "999"},
      {"2.5", "@n3", "  3"},
      {"-2.5", "@n-3", " -3"},
      {"1", "@N19.2", "               1.00"},
      {"0.0125", "@N19.4", "             0.0125"},
      {"1234567", "@n-22", "             1,234,567"},
      {"1234567.5", "@N-22.0", "             1,234,568"},
      {"0.12345678", "@N19.8", "         0.12345678"},
      {"100", "@n6.", "   100"},
      {"12", "@n", "12"},
  };
  // Each case is checked twice, from a Decimal and from the same text, and both must format alike.
  for (const auto& c : cases) {
    EXPECT_EQ(rt::format(pictureDecimal(c.value), c.picture), c.want) << c.value << " " << c.picture;
    EXPECT_EQ(rt::format(std::string_view(c.value), c.picture), c.want) << c.value << " " << c.picture << " (text)";
  }
  // Whole numbers follow the same picture rules.
  EXPECT_EQ(rt::format(int64_t(-1234567), "@n-12"), "  -1,234,567");
  EXPECT_EQ(rt::format(5, "@n3"), "  5");
}

TEST(Picture, FormatsDates) {
  // makeDate takes day, month, then year.
  int32_t feb1 = rt::makeDate(1, 2, 2024), dec25 = rt::makeDate(25, 12, 1999);
  struct Case {
    int32_t date;
    const char* picture;
    const char* want;
  } cases[] = {
      {feb1, "@d6", "1/2/2024"},          {feb1, "@d06", "01/02/2024"},      {dec25, "@d6", "25/12/1999"},
      {feb1, "@d5", "1/2/24"},            {feb1, "@d05", "01/02/24"},        {feb1, "@d1", "2/1/24"},
      {feb1, "@d2", "2/1/2024"},          {feb1, "@d12", "20240201"},        {feb1, "@D12", "20240201"},
      {feb1, "@d10", "2024/02/01"},       {feb1, "@d11", "240201"},          {feb1, "@d6.", "1.2.2024"},
      {feb1, "@d06-", "01-02-2024"},      {feb1, "@d06_", "01 02 2024"},     {feb1, "@d06b.", "01.02.2024"},
      {feb1, "@d18", "1 February 2024"},  {feb1, "@d018", "01 February 2024"}, {feb1, "@d8", "1 Feb 2024"},
      {feb1, "@d7", "1 Feb 24"},          {feb1, "@d3", "Feb 1, 2024"},      {feb1, "@d4", "February 1, 2024"},
      {feb1, "@d14", "2/2024"},           {feb1, "@d014", "02/2024"},        {feb1, "@d16", "2024/02"},
      {0, "@d06b", ""},                   {0, "@d6", ""},                    {-3, "@d6", ""},
      {feb1, "@d06B", "01/02/2024"},      {feb1, "@d99", "81484"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::format(c.date, c.picture), c.want) << c.picture;
  // Dates also format from the decimal text of their day number or from a Decimal.
  EXPECT_EQ(rt::format(std::to_string(feb1), "@d06"), "01/02/2024");
  EXPECT_EQ(rt::format(Decimal(feb1), "@d06"), "01/02/2024");
}

TEST(Picture, FormatsTimesTextAndPatterns) {
  // makeTime takes hours, minutes, seconds and an optional fourth part, which none of these
  // pictures shows.
  int32_t t = rt::makeTime(9, 5, 7, 42), pm = rt::makeTime(13, 0, 0);
  EXPECT_EQ(rt::format(t, "@t1"), "9:05");
  EXPECT_EQ(rt::format(t, "@t01"), "09:05");
  EXPECT_EQ(rt::format(t, "@t4"), "9:05:07");
  EXPECT_EQ(rt::format(t, "@t04"), "09:05:07");
  EXPECT_EQ(rt::format(t, "@T05"), "090507");
  EXPECT_EQ(rt::format(t, "@t2"), "0905");
  // Layout 3 is 12-hour with AM or PM and no leading zero, so hour 0 shows as 12.
  EXPECT_EQ(rt::format(t, "@t3"), "9:05AM");
  EXPECT_EQ(rt::format(pm, "@t3"), "1:00PM");
  EXPECT_EQ(rt::format(rt::makeTime(0, 30, 0), "@t03"), "12:30AM");
  // A time of 0 shows as empty text.
  EXPECT_EQ(rt::format(0, "@t04"), "");

  // "@sN" pads with spaces or cuts to N characters; width counts characters, so cutting "££££" to
  // two keeps two whole ones, and an empty picture leaves the text as it is.
  EXPECT_EQ(rt::format("abc", "@s5"), "abc  ");
  EXPECT_EQ(rt::format("abcdef", "@s3"), "abc");
  EXPECT_EQ(rt::format("££££", "@s2"), "££");
  EXPECT_EQ(rt::format(42, "@s4"), "42  ");
  EXPECT_EQ(rt::format("as is", ""), "as is");

  // Between "@P" and "P", in either case, "#" is a digit padded with 0, "<" a digit padded with a
  // space, and other characters are copied; digits fill from the right, so 1234567 keeps only its
  // last five.
  EXPECT_EQ(rt::format(123, "@P########.pdfP"), "00000123.pdf");
  EXPECT_EQ(rt::format(5, "@P<<<<# KP"), "    5 K");
  EXPECT_EQ(rt::format(12345, "@P<<<<# KP"), "12345 K");
  EXPECT_EQ(rt::format(1234567, "@P<<<<# KP"), "34567 K");
  EXPECT_EQ(rt::format(7, "@pPage <<<#p"), "Page    7");
  EXPECT_EQ(rt::format(1005, "@p<<<#p"), "1005");
  // The final "#" keeps a lone zero visible.
  EXPECT_EQ(rt::format(0, "@P<<<#P"), "   0");
  EXPECT_EQ(rt::format(1234, "@P##-##P"), "12-34");
}

TEST(Picture, KindAndWidth) {
  EXPECT_EQ(rt::pictureKind("@s20"), rt::PictureKind::Text);
  EXPECT_EQ(rt::pictureKind("@D06b"), rt::PictureKind::Date);
  EXPECT_EQ(rt::pictureKind("@T05"), rt::PictureKind::Time);
  EXPECT_EQ(rt::pictureKind("@N~£~15.2"), rt::PictureKind::Number);
  EXPECT_EQ(rt::pictureKind("@P##P"), rt::PictureKind::Pattern);
  EXPECT_EQ(rt::pictureKind("hello"), rt::PictureKind::None);
  // Width is the shown field size: the stated width for text and numbers, 10 for dd/mm/yyyy, 8 for
  // hh:mm:ss, and the characters between the pattern markers.
  EXPECT_EQ(rt::pictureWidth("@s20"), 20u);
  EXPECT_EQ(rt::pictureWidth("@d06"), 10u);
  EXPECT_EQ(rt::pictureWidth("@n-14.2"), 14u);
  EXPECT_EQ(rt::pictureWidth("@t04"), 8u);
  EXPECT_EQ(rt::pictureWidth("@P########.pdfP"), 12u);
}

TEST(Picture, ReadsDatesBack) {
  int32_t feb1 = rt::makeDate(1, 2, 2024);
  struct Case {
    const char* text;
    const char* picture;
    std::optional<int32_t> want;
  } cases[] = {
      {"01/02/2024", "@d6", feb1},       {"1/2/2024", "@d06", feb1},       {"1.2.2024", "@d6.", feb1},
      {" 1-2-2024 ", "@d06b", feb1},     {"01022024", "@d6", feb1},        {"20240201", "@d12", feb1},
      {"240201", "@d11", feb1},          {"2024/02/01", "@d10", feb1},     {"1 February 2024", "@d18", feb1},
      {"1 feb 2024", "@d8", feb1},       {"Feb 1, 2024", "@d3", feb1},     {"02/01/2024", "@d2", feb1},
      {"1st February 2024", "@d18", feb1}, {"02/2024", "@d14", feb1},      {"1/2/24", "@d5", feb1},
      {"", "@d6", 0},                    {"   ", "@d06b", 0},              {"31/02/2024", "@d6", std::nullopt},
      {"29/02/2023", "@d6", std::nullopt}, {"29/02/2000", "@d6", rt::makeDate(29, 2, 2000)},
      {"29/02/1900", "@d6", std::nullopt}, {"abc", "@d6", std::nullopt},   {"1/2/3/4", "@d6", std::nullopt},
      {"1/13/2024", "@d6", std::nullopt},  {"0/1/2024", "@d6", std::nullopt}, {"1/1/1800", "@d6", std::nullopt},
      {"1 Fbr 2024", "@d18", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::readDate(c.text, c.picture), c.want) << c.text << " " << c.picture;
  // deformat gives the day number as text, and "0" when the date does not read.
  EXPECT_EQ(rt::deformat("01/02/2024", "@d06"), std::to_string(feb1));
  EXPECT_EQ(rt::deformat("31/02/2024", "@d06"), "0");
}

TEST(Picture, TwoDigitYearsFallInTheWindow) {
  int thisYear = rt::yearOf(rt::today());
  // Adding 100 and dropping the first digit makes a two-digit year, so 7 becomes "107" and then
  // "07".
  auto yearRead = [](int yy) { return rt::yearOf(rt::readDate("1/1/" + std::to_string(100 + yy).substr(1), "@d5").value_or(0)); };
  for (int yy = 0; yy < 100; ++yy) {
    int y = yearRead(yy);
    EXPECT_EQ(y % 100, yy);
    EXPECT_GE(y, thisYear - 80);
    // Every two-digit year lands in the 100 years from 80 before this year to 19 after it.
    EXPECT_LE(y, thisYear + 19);
  }
}

// Every date picture gives back what it shows.
TEST(Picture, DatesRoundTripThroughEveryPicture) {
  int thisYear = rt::yearOf(rt::today());
  // Codes 1 to 18, each with and without the leading 0, are shown and read back.
  for (int code = 1; code <= 18; ++code) {
    for (const char* zero : {"", "0"}) {
      std::string pic = "@d" + std::string(zero) + std::to_string(code);
      // These layouts show only two year digits, so dates outside the window are skipped because
      // they cannot read back as shown.
      bool twoDigitYear = code == 1 || code == 5 || code == 7 || code == 9 || code == 11 || code == 13 || code == 15;
      // Codes 13 to 16 show no day, so reading them gives the first of the month.
      bool hasDay = code < 13 || code > 16;
      // A step of 9973 days samples dates across the whole range up to kLastDay without trying
      // every day.
      for (int32_t day = 4; day <= rt::kLastDay; day += 9973) {
        int y = rt::yearOf(day);
        if (twoDigitYear && (y < thisYear - 80 || y > thisYear + 19)) continue;
        int32_t want = hasDay ? day : rt::makeDate(1, rt::monthOf(day), y);
        std::string shown = rt::format(day, pic);
        ASSERT_EQ(rt::readDate(shown, pic), want) << pic << " showed " << shown;
      }
    }
  }
}

TEST(Picture, ReadsTimesBack) {
  struct Case {
    const char* text;
    const char* picture;
    std::optional<int32_t> want;
  } cases[] = {
      {"09:05", "@t1", rt::makeTime(9, 5, 0)},      {"9:05:07", "@t4", rt::makeTime(9, 5, 7)},
      {"090507", "@T05", rt::makeTime(9, 5, 7)},    {"0905", "@t2", rt::makeTime(9, 5, 0)},
      {"1:00PM", "@t3", rt::makeTime(13, 0, 0)},    {"12:00 am", "@t3", rt::makeTime(0, 0, 0)},
      {"12:30PM", "@t3", rt::makeTime(12, 30, 0)},  {"", "@t1", 0},
      {"25:00", "@t1", std::nullopt},               {"10:60", "@t1", std::nullopt},
      {"13:00PM", "@t3", std::nullopt},             {"ten", "@t1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::readTime(c.text, c.picture), c.want) << c.text << " " << c.picture;
  int32_t t = rt::makeTime(23, 59, 58);
  // 23:59:58 must survive showing and reading through each listed picture.
  for (const char* pic : {"@t4", "@t04", "@t5", "@t6", "@t8"}) EXPECT_EQ(rt::readTime(rt::format(t, pic), pic), t) << pic;
}

TEST(Picture, ReadsNumbersBack) {
  struct Case {
    const char* text;
    const char* picture;
    const char* want;  // nullptr: not a number
  } cases[] = {
      {"1,234.56", "@n14.2", "1234.56"},   {"(1,234.50)", "@n(14.2)", "-1234.5"}, {"1,234.50-", "@n14.2-", "-1234.5"},
      {"£1,234.50", "@N~£~15.2", "1234.5"}, {"  ", "@n14.2", "0"},               {"2.345", "@n10.2", "2.35"},
      {"-5", "@n-5", "-5"},                {" - 5", "@n-5", "-5"},               {"12a", "@n5", nullptr},
      {"1-2", "@n5", nullptr},             {"--5", "@n-5", nullptr},             {"2.5", "@n5", "3"},
  };
  for (const auto& c : cases) {
    auto v = rt::readNumber(c.text, c.picture);
    if (c.want == nullptr) {
      EXPECT_FALSE(v.has_value()) << c.text;
    } else {
      ASSERT_TRUE(v.has_value()) << c.text << " " << c.picture;
      EXPECT_EQ(v->toString(), c.want) << c.text << " " << c.picture;
    }
  }
  // Each negative style, currency, no-grouping and zero-padding picture must give back exactly the
  // value it showed; -1 marks a failed read.
  for (const char* pic : {"@n-14.2", "@n(14.2)", "@n14.2-", "@N~£~-15.2", "@n_12.2", "@n012.2"}) {
    for (const char* value : {"-1234567.89", "0.05", "1000000"})
      EXPECT_EQ(rt::readNumber(rt::format(pictureDecimal(value), pic), pic).value_or(Decimal(-1)).toString(), pictureDecimal(value).toString())
          << value << " " << pic;
  }
  EXPECT_EQ(rt::deformat("1,234.50", "@n14.2"), "1234.5");
  EXPECT_EQ(rt::deformat("x", "@n14.2"), "0");
}

TEST(Picture, ReadsTextAndPatternsBack) {
  EXPECT_EQ(rt::deformat("abcdef", "@s3"), "abc");
  // Reading a pattern keeps only the digits where "#" or "<" stand, so "00000123.pdf" gives 123,
  // and a non-digit in such a place gives no value.
  EXPECT_EQ(rt::deformat("00000123.pdf", "@P########.pdfP"), "123");
  EXPECT_EQ(rt::readPattern("   12 K", "@P<<<<# KP"), 12);
  EXPECT_EQ(rt::readPattern("12-34", "@P##-##P"), 1234);
  EXPECT_EQ(rt::readPattern("1x-34", "@P##-##P"), std::nullopt);
}

}  // namespace
