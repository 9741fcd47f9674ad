// The text forms of dates and times in the exchange files.
#include <gtest/gtest.h>

#include "exchange/value_forms.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::exchange;

TEST(ValueForms, DatesWriteAndReadBack) {
  // Each case gives a day number, its dd/mm/yyyy text, and the text expected when zero is written
  // as blank. Day 0 prints as 28/12/1800 but blanks out, and both of its texts read back as 0.
  struct Case {
    int32_t day;
    const char* dmy;
    const char* orBlank;
  } cases[] = {
      {0, "28/12/1800", ""},
      {rt::makeDate(5, 4, 2010), "05/04/2010", "05/04/2010"},
      {rt::makeDate(31, 12, 9999), "31/12/9999", "31/12/9999"},
      {rt::makeDate(1, 1, 1801), "01/01/1801", "01/01/1801"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dmy);
    EXPECT_EQ(dmyText(c.day), c.dmy);
    EXPECT_EQ(dmyTextOrBlank(c.day), c.orBlank);
    EXPECT_EQ(readDmy(c.dmy), c.day);
    EXPECT_EQ(readDmy(c.orBlank), c.day);
  }
}

TEST(ValueForms, TextsThatAreNoDateReadAsZero) {
  // Each text breaks a rule: a zero month or day, a missing year, blanks, a date that does not
  // exist, non-digits, or single-digit fields that move the later fields out of their fixed
  // positions.
  for (const char* t : {"05/00/2010", "00/04/2010", "05/04/", "  /  /    ", "31/02/2010", "ab/cd/efgh", "5/4/2010"})
    EXPECT_EQ(readDmy(t), 0) << t;
  // Read by position: what follows the year's four characters is not looked at.
  EXPECT_EQ(readDmy("30/06/2012 later"), rt::makeDate(30, 6, 2012));
}

TEST(ValueForms, TimesAsHoursMinutesSeconds) {
  // The fourth part of the time is not written, and a zero time writes as empty. An hour of 25
  // reads as 0, and so does an empty text.
  EXPECT_EQ(timeText(rt::makeTime(14, 5, 9)), "14:05:09");
  EXPECT_EQ(timeText(rt::makeTime(14, 5, 9, 99)), "14:05:09");
  EXPECT_EQ(timeText(0), "");
  EXPECT_EQ(readTime("14:05:09"), rt::makeTime(14, 5, 9));
  EXPECT_EQ(readTime("25:00:00"), 0);
  EXPECT_EQ(readTime(""), 0);
}

}  // namespace
