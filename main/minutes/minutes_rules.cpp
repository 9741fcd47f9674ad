/*
 * Builds the texts the minutes use: ordinals and dates in words, RTF headings built on a shared
 * prefix, marker replacement in standard minute text, the joined office address, display names
 * from title, initials and surname, and formats for dividend rates and share counts. Each function
 * works on its arguments alone, with no table or global state. trimRight, which drops trailing
 * spaces and tabs, is the shared helper.
 */
#include "main/minutes/minutes_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/richtext/document.h"

namespace tq::minutes {

namespace {

std::string trimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

const char* suffix(int32_t n) {
  // Decided on the last two digits, so 11, 12, 13 and 111 take "th" and the rest follow the last
  // digit.
  int lastTwo = n % 100, last = n % 10;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

}  // namespace

// The suffix comes from the absolute value, so -1 gives "-1st".
std::string ordinal(int32_t n) { return std::to_string(n) + suffix(n < 0 ? -n : n); }

std::string dateInWords(int32_t day) {
  // Day 0 gives a dotted line in place of the date.
  if (day == 0) return ". . . . . . . . . . . . . . . . . . . . . . . . . . .";
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  int d = rt::dayOf(day), m = rt::monthOf(day), y = rt::yearOf(day);
  return ordinal(d) + " " + months[(m - 1) % 12] + " " + std::to_string(y);
}

std::string headingPrefix(std::string_view name, std::string_view number) {
  // The text ends inside the parenthesis after the number; each heading below closes it with ")".
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
         "\\viewkind4\\uc1\\pard\\qc\\lang1033\\fs24\\cf1\\b " +
         rt::richtext::escapeRtf(trimRight(name)) + "\\par\\fs22 (Company Number " +
         rt::richtext::escapeRtf(trimRight(number));
}

std::string directorsHeading(std::string_view name, std::string_view number, int32_t date) {
  return trimRight(headingPrefix(name, number) +
                   ") \\par \\par Minutes of a meeting of the directors \\par held at the registered office on " +
                   dateInWords(date) + " \\b0\\par\\par \\pard }");
}

std::string agmHeading(std::string_view name, std::string_view number, int32_t agm, int32_t date) {
  // AGM number 0 reads "an", any other "the 3rd" and so on.
  std::string which = agm == 0 ? "an" : "the " + ordinal(agm);
  return trimRight(headingPrefix(name, number) + ") \\par \\par  Minutes of " + which +
                   " Annual General Meeting of the Company \\par held at the registered office on " +
                   dateInWords(date) + " \\b0\\par\\par \\pard }");
}

std::string plainHeading(std::string_view name, std::string_view number) {
  // The plain heading has no meeting line, only the name and company number.
  return headingPrefix(name, number) + ")\\b0 \\par \\par \\pard\\par }";
}

std::string agmDescription(int32_t agm) {
  return agm == 0 ? "an Annual General Meeting of the Company" : "the " + ordinal(agm) + " Annual General Meeting of the Company";
}

std::string agmSubject(int32_t agm) { return agm == 0 ? "AGM" : ordinal(agm) + " AGM"; }

std::string replaceMarkers(std::string text) {
  size_t start = text.find("[START]");
  // Only the first of each marker is replaced; 7 and 5 are the lengths of "[START]" and "[END]".
  if (start != std::string::npos) text.replace(start, 7, "\\b ");
  size_t end = text.find("[END]");
  if (end != std::string::npos) text.replace(end, 5, "\\pard \\b0 ");
  return text;
}

std::string registeredOffice(const std::array<std::string, 5>& lines, bool commas) {
  std::string out = trimRight(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string line = trimRight(lines[i]);
    if (line.empty()) continue;
    out += commas ? ", " : "\r\n";
    out += line;
  }
  return trimRight(out);
}

std::string initials(std::string_view forenames) {
  std::string out;
  std::u32string text = rt::richtext::toCodePoints(forenames);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only code points that start a word become initials: the first code point, or one after a
    // space; "John  Paul" gives "J P", and a multi-byte first letter stays whole.
    if (text[i] == U' ' || (i > 0 && text[i - 1] != U' ')) continue;
    if (!out.empty()) out += ' ';
    out += rt::richtext::toUtf8(text.substr(i, 1));
  }
  return out;
}

std::string displayName(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string name = trimRight(title);
  std::string init = initials(forenames);
  if (!name.empty()) {
    if (!init.empty()) name += " " + init;
  } else {
    name = init;
  }
  std::string sur = trimRight(surname);
  if (!name.empty()) {
    if (!sur.empty()) name += " " + sur;
  } else {
    // With no title and no initials the surname is trimmed on the left as well.
    size_t first = sur.find_first_not_of(' ');
    name = first == std::string::npos ? "" : sur.substr(first);
  }
  return name;
}

std::string rateText(std::string_view plain) {
  std::string s = trimRight(plain);
  size_t dot = s.find('.');
  if (dot != std::string::npos) {
    while (!s.empty() && s.back() == '0' && s.size() > dot + 1) s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  dot = s.find('.');
  // The result is padded to two decimals: "5" gives "5.00" and "12.5" gives "12.50"; three or more
  // decimals are kept.
  if (dot == std::string::npos) return s + ".00";
  if (s.size() - dot - 1 == 1) return s + "0";
  return s;
}

std::string shareCount(int64_t n) {
  if (n == 0) return "";
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose count to the end is a multiple of three: 1234567 gives
    // "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string nameAndAddress(const PersonText& p) {
  std::string out = trimRight(p.title);
  for (const std::string* part : {&p.forenames, &p.surname, &p.honours}) {
    std::string v = trimRight(*part);
    // Blank name parts are skipped; each kept part joins with one space after the text so far is
    // trimmed.
    if (v.empty() || v.find_first_not_of(' ') == std::string::npos) continue;
    out = trimRight(out) + " " + v;
  }
  for (const std::string& line : p.address) {
    std::string v = trimRight(line);
    // Blank address lines are skipped, and each kept line starts a new CR LF line.
    if (v.find_first_not_of(' ') == std::string::npos) continue;
    out += "\r\n" + v;
  }
  return out;
}

}  // namespace tq::minutes
