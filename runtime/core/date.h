#pragma once
// The platform's day and clock counts.
//
// A date is a day number: day 4 is 1 January 1801 (day 1 is 29 December
// 1800), 0 means "no date", and the last valid day is 31 December 9999. A time
// is hundredths of a second since midnight plus one: 1 is 00:00:00.00,
// 8640000 is 23:59:59.99, and 0 means "no time".
#include <cstdint>

namespace rt {

constexpr int32_t kFirstDay = 1;        // 29/12/1800
constexpr int32_t kLastDay = 2994626;  // 31/12/9999

// Today's local date and the local time now.
int32_t today();
int32_t clockNow();

bool isLeapYear(int year);
// Days in month 1..12 of year (0 for a month out of range).
int daysInMonth(int month, int year);

// The day number of day/month/year. Months out of range roll over into other
// years (month 13 is January of the next year, month 0 December of the year
// before) and then days out of range roll over into other months (day 0 is
// the last day of the month before, day 32 of January is 1 February). Gives
// 0 when the result falls outside 1/1/1801..31/12/9999.
int32_t makeDate(int day, int month, int year);

// True when day/month/year names a real date in 1801..9999 without rolling.
bool isValidDate(int day, int month, int year);

// Parts of a day number; all give 0 for a day that is 0 or out of range.
int dayOf(int32_t date);
int monthOf(int32_t date);
int yearOf(int32_t date);
// 0 = Sunday .. 6 = Saturday (day 4 was a Thursday).
int weekdayOf(int32_t date);

// Whole years from birth to onDay (a birthday on 29 February counts on 1 March
// in other years); 0 when either date is 0 or onDay is before birth.
int ageInYears(int32_t birth, int32_t onDay);

// The clock count of h:m:s.hundredths (each part as given, not rolled).
int32_t makeTime(int hours, int minutes, int seconds, int hundredths = 0);
// Parts of a clock count; all give 0 for a time of 0.
int hourOf(int32_t time);
int minuteOf(int32_t time);
int secondOf(int32_t time);
int hundredthsOf(int32_t time);

}  // namespace rt
