/*
 * Holds the text and date rules that several conversion steps share. Country names are settled
 * against a fixed list, United Kingdom spellings map to "GBR", and references of the current form
 * are recognised by their "UID:" prefix. Reference keys are built as pipe-separated text, and
 * member-company identifiers are split and rebuilt around their last "C". settleCountry and
 * homeCountryCode both clean the name with ALPHANUMSPACEONLY and clip it before the United Kingdom
 * test, while findCountry compares the clipped raw name upper-cased. No function keeps state
 * between calls.
 */
#include "convert/step_rules.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "functions/text/ALPHANUMSPACEONLY.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::convert {

namespace {

// One list entry: the code stored in a record's code field and the name written back to its name
// field.
struct Country {
  const char* code;
  const char* name;
};

// The "OTHER" entry has an empty name, so findCountry given a name that clips to empty matches it
// and returns "OTHER" with an empty list name.
constexpr std::array<Country, 29> kCountries{{
    {"GBR", "United Kingdom"}, {"GB-ENG", "England"}, {"GB-WLS", "Wales"}, {"GB-SCT", "Scotland"},
    {"AUS", "Australia"},      {"AUT", "Austria"},    {"BEL", "Belgium"}, {"CAN", "Canada"},
    {"CYP", "Cyprus"},         {"CZE", "Czech Republic"}, {"HRV", "Croatia"}, {"DNK", "Denmark"},
    {"DEU", "Germany"},        {"FRA", "France"},     {"GRC", "Greece"},  {"HUN", "Hungary"},
    {"IRL", "Ireland"},        {"ITA", "Italy"},      {"LTU", "Lithuania"}, {"NZL", "New Zealand"},
    {"NLD", "Netherlands"},    {"GB-NIR", "Northern Ireland"}, {"NOR", "Norway"}, {"PRT", "Portugal"},
    {"ZAF", "South Africa"},   {"ESP", "Spain"},      {"SWE", "Sweden"},  {"USA", "United States"},
    {"OTHER", ""},
}};

// The comparisons are exact against upper-case forms, and an empty cleaned name also counts as the
// United Kingdom.
bool ukForm(const std::string& cleaned) {
  return cleaned.empty() || cleaned == "UK" || cleaned == "GB" || cleaned == "BRITAIN" || cleaned == "GREAT BRITAIN";
}

}  // namespace

std::string upperText(std::string_view text) {
  std::string s(text);
  // Each byte goes through unsigned char first, so bytes above 127 never reach toupper as negative
  // values.
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

int32_t sameDayNextYear(int32_t date) {
  int day = rt::dayOf(date), month = rt::monthOf(date), year = rt::yearOf(date) + 1;
  // The year is moved first and then checked, so 29/02/2024 gives year 2025, which is not leap,
  // and the result is 28/02/2025.
  if (month == 2 && day == 29 && !rt::isLeapYear(year)) day = 28;
  return rt::makeDate(day, month, year);
}

bool findCountry(std::string_view name, std::string& code, std::string& listName) {
  // Both sides are upper-cased, so "france" finds "France"; the scan is linear and the first equal
  // entry wins.
  std::string wanted = upperText(rt::clip(name));
  for (const auto& c : kCountries)
    if (upperText(c.name) == wanted) {
      code = c.code;
      listName = c.name;
      return true;
    }
  return false;
}

void settleCountry(std::string& name, std::string& code) {
  // For example, " Great Britain! " is cleaned and clipped to "Great Britain"; this fails ukForm,
  // then findCountry finds no entry, so the code becomes "OTHER".
  std::string cleaned = rt::clip(ALPHANUMSPACEONLY(name));
  if (ukForm(cleaned)) {
    code = "GBR";
    name = "United Kingdom";
    return;
  }
  std::string listCode, listName;
  if (findCountry(name, listCode, listName)) {
    // The list's codes are at most six characters long, so the ten-character cut leaves them
    // whole.
    code = listCode.substr(0, 10);
    name = listName;
  } else {
    // The name is left exactly as given; only the code is set.
    code = "OTHER";
  }
}

std::string homeCountryCode(std::string& name) {
  std::string cleaned = rt::clip(ALPHANUMSPACEONLY(name));
  if (ukForm(cleaned)) {
    name = "United Kingdom";
    return "GBR";
  }
  if (cleaned == "ENGLAND") return "GB-ENG";
  if (cleaned == "WALES") return "GB-WLS";
  if (cleaned == "SCOTLAND") return "GB-SCT";
  if (cleaned == "NORTHERN IRELAND") return "GB-NIR";
  // Other names are not looked up in the list and stay unchanged; only the United Kingdom forms
  // rewrite the name.
  return "";
}

// substr copes with references shorter than four characters, and the test is case-sensitive.
bool currentReference(std::string_view reference) { return reference.substr(0, 4) == "UID:"; }

std::string referenceKey(std::string_view surname, std::string_view forenames, int32_t birth,
                         std::string_view postcode, std::string_view own) {
  std::string date;
  // A birth value of 0 leaves the date part empty, but all four separators stay, for example
  // "Smith|John||AB1 2CD|17".
  if (birth != 0) {
    char text[16];
    // Day and month are zero-padded, so 5 March 1970 becomes "05/03/1970".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", rt::dayOf(birth), rt::monthOf(birth), rt::yearOf(birth));
    date = text;
  }
  return rt::clip(surname) + "|" + rt::clip(forenames) + "|" + date + "|" + rt::clip(postcode) + "|" +
         rt::clip(own);
}

std::string memberIdOf(std::string_view id) {
  std::string s = rt::clip(id);
  // The search is for the last "C", so "12C3C45" gives "12C3"; an identifier without a "C" gives
  // an empty string.
  size_t at = s.rfind('C');
  return at == std::string::npos ? std::string() : s.substr(0, at);
}

std::string memberCompanyId(std::string_view reference, int32_t companyId) {
  // The reference goes through memberIdOf, so "12C7" with company 45 gives "12C45", and a
  // reference without a "C" gives just "C45".
  return memberIdOf(reference) + "C" + std::to_string(companyId);
}

}  // namespace tq::convert
