// The platform's day count (day 4 = 1 January 1801) and clock count.
#include "runtime/core/date.h"

#include <chrono>
#include <ctime>

namespace rt {
namespace {

// Days from 1 March of year 0 style civil arithmetic (proleptic Gregorian):
// the number of days from 1/1/1970 to d/m/y.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counting years from March puts 29 February at the end of each year, so January and February
  // belong to the year before.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

// The inverse of daysFromCivil: it takes a Unix day count and gives the proleptic Gregorian year,
// month and day.
Civil civilFromDays(int64_t z) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = int(doy - (153 * mp + 2) / 5 + 1);
  int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// Offset between the Unix day count and ours: 1/1/1801 is our day 4.
const int64_t kOffset = 4 - daysFromCivil(1801, 1, 1);

int64_t serialOf(int64_t d, int64_t m, int64_t y) { return daysFromCivil(y, m, d) + kOffset; }

// Day numbers 1 to 3, the last days of 1800, count as in range here.
bool inRange(int32_t date) { return date >= kFirstDay && date <= kLastDay; }

std::tm localNow(int& hundredths) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  hundredths = int(ms / 10);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

}  // namespace

int32_t today() {
  int h;
  std::tm tm = localNow(h);
  return int32_t(serialOf(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900));
}

int32_t clockNow() {
  int h;
  std::tm tm = localNow(h);
  // A leap second (tm_sec of 60) is held at 59, which keeps the count within one day.
  return makeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec, h);
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

int32_t makeDate(int day, int month, int year) {
  // Months roll into years first; days then roll through the calendar.
  int64_t m0 = int64_t(month) - 1;
  // Month 13 of 2000 gives m0 12, year 2001 and month 1; month 0 gives m0 -1, year 1999 and month
  // 12.
  int64_t y = int64_t(year) + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
  int64_t m = m0 - (y - year) * 12 + 1;
  if (y < 1 || y > 9999) return 0;
  int64_t serial = serialOf(1, m, y) + int64_t(day) - 1;
  // The lower bound is 1/1/1801 (day 4), so makeDate never returns days 1 to 3, although inRange
  // accepts them.
  if (serial < serialOf(1, 1, 1801) || serial > kLastDay) return 0;
  return int32_t(serial);
}

bool isValidDate(int day, int month, int year) {
  return year >= 1801 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(month, year);
}

// Each part first turns the day number back into a Unix day count by subtracting kOffset, and only
// then splits it.
int dayOf(int32_t date) { return inRange(date) ? civilFromDays(date - kOffset).day : 0; }
int monthOf(int32_t date) { return inRange(date) ? civilFromDays(date - kOffset).month : 0; }
int yearOf(int32_t date) { return inRange(date) ? civilFromDays(date - kOffset).year : 0; }
// Day 4 was a Thursday, and 4 % 7 is 4, which matches 0 = Sunday.
int weekdayOf(int32_t date) { return inRange(date) ? date % 7 : 0; }

int ageInYears(int32_t birth, int32_t onDay) {
  if (!inRange(birth) || !inRange(onDay) || onDay < birth) return 0;
  Civil b = civilFromDays(birth - kOffset), o = civilFromDays(onDay - kOffset);
  int age = o.year - b.year;
  // For a birth on 29/2/2000: on 28/2/2001 the month matches and 28 < 29, so the age is 0; on
  // 1/3/2001 the month is later, so the age is 1.
  if (o.month < b.month || (o.month == b.month && o.day < b.day)) --age;
  return age;
}

int32_t makeTime(int hours, int minutes, int seconds, int hundredths) {
  // The trailing +1 keeps 0 free for "no time": 23:59:59.99 gives 86399 * 100 + 99 + 1 = 8640000.
  return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

// Each part first removes the +1: 8640000 gives 8639999 / 360000, which is hour 23.
int hourOf(int32_t time) { return time > 0 ? (time - 1) / 360000 : 0; }
int minuteOf(int32_t time) { return time > 0 ? (time - 1) / 6000 % 60 : 0; }
int secondOf(int32_t time) { return time > 0 ? (time - 1) / 100 % 60 : 0; }
int hundredthsOf(int32_t time) { return time > 0 ? (time - 1) % 100 : 0; }

}  // namespace rt
