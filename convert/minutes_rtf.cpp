#include "convert/minutes_rtf.h"

#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/richtext/document.h"

namespace tq::convert {

namespace {

const char* const kHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;} "
    "\\viewkind4\\uc1\\pard\\qc\\lang1033\\fs24\\cf1\\b ";
const char* const kBody = " \\b0\\par\\par \\pard ";

// A field or an old text inside the document: '\', '{', '}' and characters
// beyond ASCII are written as RTF writes them, so the text reads back as it was
// (its carriage return and line feed pairs become "\par " here).
std::string rtfText(std::string_view text) { return rt::richtext::escapeRtf(rt::clip(text)); }

// Every carriage return and line feed pair becomes "\par ", kept to 64000.
std::string withParagraphs(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 5))
    text.replace(at, 2, "\\par ");
  if (text.size() > 64000) text.resize(64000);
  return text;
}

}  // namespace

bool isRtf(std::string_view text) { return text.size() >= 5 && text.substr(1, 4) == "\\rtf"; }

std::string minuteDateText(int32_t date) {
  // No date, or one outside the calendar (a damaged record): the row of points.
  if (rt::monthOf(date) == 0) {
    std::string points;
    for (int i = 0; i < 27; ++i) points += i ? " ." : ".";
    return points;
  }
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  int day = rt::dayOf(date);
  const char* suffix = "th";
  if (day == 1 || day == 21 || day == 31) suffix = "st";
  else if (day == 2 || day == 22) suffix = "nd";
  else if (day == 3 || day == 23) suffix = "rd";
  return std::to_string(day) + suffix + " " + kMonths[rt::monthOf(date) - 1] + " " + std::to_string(rt::yearOf(date));
}

std::string minuteDocument(std::string_view heading, std::string_view regNo, std::string_view description,
                           std::string_view place, int32_t date, std::string_view text) {
  std::string doc = std::string(kHead) + rtfText(heading) + "\\par\\fs22 (Company Number " + rtfText(regNo) +
                    ") \\par \\par ";
  if (!rt::clip(description).empty())
    doc += "Minutes of " + rtfText(description) + "\\par held at " + rtfText(place) + " on " +
           minuteDateText(date) + kBody;
  else
    doc += std::string(kBody).substr(1);
  return withParagraphs(doc + rtfText(text) + "}");
}

std::string standardMinuteDocument(std::string_view subject, std::string_view place, std::string_view text) {
  return withParagraphs(std::string(kHead) + "Minutes of " + rtfText(subject) + "\\par held at " + rtfText(place) +
                        " on " + kBody + rtfText(text) + "}");
}

}  // namespace tq::convert
