// The day count, calendar roll-over, ages and the clock count.
#include "runtime/core/date.h"

#include <gtest/gtest.h>

namespace {

struct Dmy {
  int d, m, y;
};

// Splits a day number with the three part functions. It is used both for known days and for the
// walk through the whole range.
Dmy partsOf(int32_t date) { return {rt::dayOf(date), rt::monthOf(date), rt::yearOf(date)}; }

void expectDate(int32_t date, Dmy want) {
  Dmy got = partsOf(date);
  EXPECT_EQ(got.d, want.d) << "day of " << date;
  EXPECT_EQ(got.m, want.m) << "month of " << date;
  EXPECT_EQ(got.y, want.y) << "year of " << date;
}

TEST(DayCount, KnownDaysHaveTheirNumbers) {
  struct Case {
    Dmy date;
    int32_t number;
  } cases[] = {
      {{1, 1, 1801}, 4},         {{31, 12, 1800}, 3},      {{1, 3, 1900}, 36222},
      {{1, 1, 2000}, 72687},     {{29, 2, 2024}, 81512},   {{31, 12, 9999}, rt::kLastDay},
  };
  for (const auto& c : cases) {
    // makeDate is checked only from 1801 on, because it gives 0 for earlier years. Day 3 still
    // splits back into 31/12/1800.
    if (c.date.y >= 1801) {
      EXPECT_EQ(rt::makeDate(c.date.d, c.date.m, c.date.y), c.number);
    }
    expectDate(c.number, c.date);
  }
  EXPECT_EQ(rt::kLastDay, 2994626);
}

TEST(DayCount, LeapYearsFollowTheGregorianRule) {
  EXPECT_FALSE(rt::isLeapYear(1900));
  EXPECT_TRUE(rt::isLeapYear(2000));
  EXPECT_TRUE(rt::isLeapYear(2024));
  EXPECT_FALSE(rt::isLeapYear(2023));
  EXPECT_FALSE(rt::isLeapYear(2100));
  EXPECT_EQ(rt::daysInMonth(2, 1900), 28);
  EXPECT_EQ(rt::daysInMonth(2, 2000), 29);
  EXPECT_FALSE(rt::isValidDate(29, 2, 1900));
  EXPECT_TRUE(rt::isValidDate(29, 2, 2000));
  // 28/2/1900 is followed directly by 1/3/1900.
  EXPECT_EQ(rt::makeDate(28, 2, 1900) + 1, rt::makeDate(1, 3, 1900));
  EXPECT_EQ(rt::makeDate(28, 2, 2000) + 2, rt::makeDate(1, 3, 2000));
}

TEST(DayCount, ZeroIsNoDate) {
  EXPECT_EQ(rt::dayOf(0), 0);
  EXPECT_EQ(rt::monthOf(0), 0);
  EXPECT_EQ(rt::yearOf(0), 0);
  EXPECT_EQ(rt::weekdayOf(0), 0);
  EXPECT_EQ(rt::yearOf(-5), 0);
  EXPECT_EQ(rt::yearOf(rt::kLastDay + 1), 0);
}

// Every day of the range splits into parts that build the same day again, and
// each day is the calendar day after the one before.
TEST(DayCount, EveryDayRoundTripsFrom1801To9999) {
  // The walk starts from day 3, which still splits into 31/12/1800. So the first step checks the
  // roll from that day into 1/1/1801.
  Dmy prev = partsOf(3);
  for (int32_t n = 4; n <= rt::kLastDay; ++n) {
    Dmy p = partsOf(n);
    ASSERT_EQ(rt::makeDate(p.d, p.m, p.y), n);
    bool nextDay = p.d == prev.d + 1 && p.m == prev.m && p.y == prev.y;
    // A month change counts only from the last day of a month to day 1 of the next, or from
    // December to January with the year up by one. Any skipped or repeated day fails at the first
    // day where it happens.
    bool nextMonth = p.d == 1 && prev.d == rt::daysInMonth(prev.m, prev.y) &&
                     ((p.m == prev.m + 1 && p.y == prev.y) || (p.m == 1 && prev.m == 12 && p.y == prev.y + 1));
    ASSERT_TRUE(nextDay || nextMonth) << "day " << n;
    // Weekdays run from 0 to 6 and move up by one each day, wrapping from 6 back to 0.
    ASSERT_EQ(rt::weekdayOf(n), (rt::weekdayOf(n - 1) + 1) % 7);
    prev = p;
  }
}

TEST(DayCount, OutOfRangeMonthsAndDaysRollOver) {
  struct Case {
    Dmy given, want;
  } cases[] = {
      {{1, 13, 2023}, {1, 1, 2024}},   {{1, 0, 2024}, {1, 12, 2023}},   {{1, -11, 2024}, {1, 1, 2023}},
      {{1, 25, 2022}, {1, 1, 2024}},   {{0, 3, 2024}, {29, 2, 2024}},   {{0, 3, 2023}, {28, 2, 2023}},
      {{0, 1, 2024}, {31, 12, 2023}},  {{32, 1, 2024}, {1, 2, 2024}},   {{31, 2, 2023}, {3, 3, 2023}},
      {{-1, 1, 2024}, {30, 12, 2023}}, {{366, 1, 2024}, {31, 12, 2024}}, {{31, 14, 2023}, {2, 3, 2024}},
  };
  // makeDate treats out-of-range parts as offsets. Month 0 is December of the year before, and day
  // 0 is the last day of the previous month, so 0/3/2024 is 29/2/2024 but 0/3/2023 is 28/2/2023.
  // Day 366 of January 2024 is 31/12/2024, because 2024 has 366 days.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given.d << "/" << c.given.m << "/" << c.given.y);
    expectDate(rt::makeDate(c.given.d, c.given.m, c.given.y), c.want);
  }
  // Even after rolling, a date outside 1801 to 9999 gives 0, the no-date value. This is why day 3
  // splits into 31/12/1800 but cannot be built from those parts.
  EXPECT_EQ(rt::makeDate(31, 12, 1800), 0);
  EXPECT_EQ(rt::makeDate(1, 1, 10000), 0);
  EXPECT_EQ(rt::makeDate(1, 13, 9999), 0);
}

TEST(DayCount, WeekdaysStartOnSunday) {
  EXPECT_EQ(rt::weekdayOf(4), 4);                          // Thursday 1/1/1801
  EXPECT_EQ(rt::weekdayOf(rt::makeDate(29, 2, 2024)), 4);  // Thursday
  EXPECT_EQ(rt::weekdayOf(rt::makeDate(7, 1, 2024)), 0);   // Sunday
  EXPECT_EQ(rt::weekdayOf(rt::makeDate(6, 1, 2024)), 6);   // Saturday
}

TEST(DayCount, AgeCountsWholeYears) {
  struct Case {
    Dmy birth, on;
    int age;
  } cases[] = {
      {{15, 6, 1980}, {14, 6, 2020}, 39}, {{15, 6, 1980}, {15, 6, 2020}, 40},
      {{29, 2, 2000}, {28, 2, 2001}, 0},  {{29, 2, 2000}, {1, 3, 2001}, 1},
      {{29, 2, 2000}, {29, 2, 2004}, 4},  {{31, 12, 1999}, {1, 1, 2000}, 0},
      {{1, 1, 2000}, {31, 12, 1999}, 0},
  };
  // A 29 February birthday counts as reached on 1 March of a non-leap year, not on 28 February. A
  // birth date after the day asked about gives 0, not a negative age.
  for (const auto& c : cases) {
    EXPECT_EQ(rt::ageInYears(rt::makeDate(c.birth.d, c.birth.m, c.birth.y), rt::makeDate(c.on.d, c.on.m, c.on.y)),
              c.age)
        << c.birth.d << "/" << c.birth.m << "/" << c.birth.y << " on " << c.on.d << "/" << c.on.m << "/" << c.on.y;
  }
  // A zero date on either side gives age 0.
  EXPECT_EQ(rt::ageInYears(0, rt::makeDate(1, 1, 2000)), 0);
  EXPECT_EQ(rt::ageInYears(rt::makeDate(1, 1, 2000), 0), 0);
}

TEST(ClockCount, CountsHundredthsPlusOne) {
  EXPECT_EQ(rt::makeTime(0, 0, 0, 0), 1);
  // 23 hours, 59 minutes, 59 seconds and 99 hundredths make 8639999 hundredths, and the extra one
  // gives 8640000. This leaves 0 free for no time, whose parts all read 0.
  EXPECT_EQ(rt::makeTime(23, 59, 59, 99), 8640000);
  int32_t t = rt::makeTime(13, 45, 7, 42);
  EXPECT_EQ(rt::hourOf(t), 13);
  EXPECT_EQ(rt::minuteOf(t), 45);
  EXPECT_EQ(rt::secondOf(t), 7);
  EXPECT_EQ(rt::hundredthsOf(t), 42);
  EXPECT_EQ(rt::hourOf(0), 0);
  EXPECT_EQ(rt::hundredthsOf(0), 0);
}

TEST(ClockCount, TodayAndNowAreInRange) {
  int32_t d = rt::today();
  EXPECT_GE(rt::yearOf(d), 2024);
  EXPECT_EQ(rt::makeDate(rt::dayOf(d), rt::monthOf(d), rt::yearOf(d)), d);
  int32_t t = rt::clockNow();
  EXPECT_GE(t, 1);
  EXPECT_LE(t, 8640000);
}

}  // namespace
