/*
 * Matches the trade-code lookup's search text against a code's fields, and checks the COMPANY
 * buffer's eight code boxes against the SI_CODE table. sicBox maps a box index to its field and
 * series. findSicCode looks a series and code up through the shared SIC record. validateSicCodes
 * takes each box through both, blanking codes that are not found. findSicCode clears and refills
 * the SI_CODE buffer, so any record held there before the call is lost.
 */
#include "main/share_capital/sic_rules.h"

#include <cctype>

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/si_code.h"
#include "runtime/core/date.h"

namespace tq::share_capital {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Cuts to `width`, then pads with spaces: "abc" at width 5 gives "abc  ", so each field starts at
// a fixed offset in the joined text.
std::string padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}

}  // namespace

bool sicSearchMatches(std::string_view search, std::string_view description, std::string_view group,
                      std::string_view code) {
  // An empty or all-blank search finds no non-blank character and matches every row. Otherwise
  // only trailing blanks are cut: "  shop " searches for "  shop".
  std::size_t end = search.find_last_not_of(' ');
  if (end == std::string_view::npos) return true;
  const std::string needle = lower(std::string(search.substr(0, end + 1)));
  const std::string hay = lower(padded(description, 80) + padded(group, 80) + padded(code, 10));
  return hay.find(needle) != std::string::npos;
}

bool findSicCode(uint8_t series, std::string_view code, std::string* description) {
  // A blank box is never looked up and counts as not found, so validateSicCodes leaves it blank
  // with an empty description.
  if (code.find_first_not_of(' ') == std::string_view::npos) return false;
  SI_CODE.clear();
  SIC.SIC2007 = series;
  SIC.CODE = code;
  // A non-zero result from get means no such record; `description` is then left as it was.
  if (SI_CODE.get(SIC.CODEKEY) != 0) return false;
  if (description) *description = SIC.DESCRIPTION.clip();
  return true;
}

SicTab firstSicTab(std::string_view typeOfCompany, int32_t today) {
  if (typeOfCompany == "LLP") return SicTab::NotApplicable;
  return today < rt::makeDate(1, 10, 2011) ? SicTab::Sic92 : SicTab::Sic2007;
}

SicBox sicBox(int index) {
  rt::Text<10>* fields[] = {&COM.SICODE,       &COM.SICODE2,      &COM.SICODE3,      &COM.SICODE4,
                            &COM.SICODE1_2007, &COM.SICODE2_2007, &COM.SICODE3_2007, &COM.SICODE4_2007};
  // Indexes 0 to 3 are SIC 92 (series 0) and 4 to 7 are SIC 2007 (series 1); the index must lie in
  // 0 to 7.
  return {fields[index], uint8_t(index < 4 ? 0 : 1)};
}

void validateSicCodes(std::string* descriptions) {
  for (int i = 0; i < 8; ++i) {
    SicBox box = sicBox(i);
    std::string d;
    if (!findSicCode(box.series, box.code->view(), &d)) {
      *box.code = "";
      d.clear();
    }
    if (descriptions) descriptions[i] = d;
  }
}

}  // namespace tq::share_capital
