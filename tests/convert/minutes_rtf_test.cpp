// The minutes of older folders turned into RTF documents: dates outside the
// calendar, and texts whose characters RTF gives a meaning of its own.
#include <gtest/gtest.h>

#include "convert/minutes_rtf.h"
#include "runtime/core/date.h"
#include "runtime/richtext/document.h"

namespace {

using tq::convert::minuteDateText;
using tq::convert::minuteDocument;

const std::string kBlankDate = minuteDateText(0);

TEST(MinutesToRtf, ADateOutsideTheCalendarReadsAsNoDate) {
  struct Case {
    int32_t date;
    std::string text;
  } cases[] = {
      {rt::makeDate(1, 1, 1801), "1st January 1801"},
      {rt::makeDate(31, 12, 9999), "31st December 9999"},
      {rt::kFirstDay, "29th December 1800"},
      {rt::kFirstDay - 1, kBlankDate},  // damaged: below the first day
      {-1, kBlankDate},
      {-2000000000, kBlankDate},
      {rt::kLastDay + 1, kBlankDate},  // past 31/12/9999
      {2147483647, kBlankDate},
  };
  for (const Case& c : cases) EXPECT_EQ(minuteDateText(c.date), c.text) << c.date;
  // The heading of a damaged minute carries the row of points, nothing else.
  const std::string doc = minuteDocument("Acme Ltd", "123", "Board Meeting", "London", -5, "Text");
  EXPECT_NE(doc.find("London on " + kBlankDate + " \\b0"), std::string::npos) << doc;
}

TEST(MinutesToRtf, TheOldTextReadsBackAsItWasWritten) {
  // Braces, backslashes and characters beyond ASCII are text, not RTF.
  const std::string old = "Dividend of \xC2\xA3" "5 {net} \\ gross\r\ncaf\xC3\xA9 \xE2\x82\xAC \xD0\x96";
  const std::string heading = "Caf\xC3\xA9 {UK} Ltd";
  const std::string doc = minuteDocument(heading, "12\\34", "Board", "Z\xC3\xBCrich", rt::makeDate(2, 3, 2004), old);
  rt::richtext::Document d = rt::richtext::readRtf(doc);
  // H itself holds a blank before "\viewkind4", read as the first character.
  EXPECT_EQ(d.plainText(), " " + heading + "\r\n(Company Number 12\\34) \r\n\r\nMinutes of Board\r\nheld at Z\xC3\xBCrich on "
                                     "2nd March 2004 \r\n\r\n" + old)
      << doc;
  const std::string standard = tq::convert::standardMinuteDocument("AGM {x}", "Office", "\xC2\xA3 \\par");
  EXPECT_EQ(rt::richtext::readRtf(standard).plainText(),
            " Minutes of AGM {x}\r\nheld at Office on  \r\n\r\n\xC2\xA3 \\par");
}

}  // namespace
