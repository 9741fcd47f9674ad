/*
 * Holds the LLP annual return rules that need no report, used when the member pages are built: who
 * counts as a member on the return date, how many pages print and how each is headed, and the text
 * of the former name and of the footer identification.
 */
#include "reports/forms2009/llp_return_rules.h"

#include "reports/forms2009/form_rules.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

bool memberAtReturnDate(int32_t entered, int32_t ceased, int32_t returnDate) {
  // A ceased date of 0 means the member is still serving. A member who ceased on the return date
  // itself is left out.
  return entered <= returnDate && (ceased == 0 || ceased > returnDate);
}

std::vector<MemberPage> memberPages(int members, bool corporate) {
  std::vector<MemberPage> pages;
  // Pages run to the larger of the member count and 2. Numbers past the count print as blank
  // pages.
  for (int n = 1; n <= std::max(members, 2); ++n)
    pages.push_back({n <= members ? n : 0, !corporate && n >= 2, n <= members && n >= 3});
  return pages;
}

std::string formerName(std::string_view title, std::string_view forename, std::string_view name,
                       std::string_view honours) {
  std::string s = rt::clip(title) + " " + rt::clip(forename) + " " + rt::clip(name) + " " + rt::clip(honours);
  const size_t lead = s.find_first_not_of(' ');
  s = lead == std::string::npos ? std::string() : s.substr(lead);
  return rt::sub(s, 1, 300);
}

std::string llpReturnIdentification(int32_t returnDate, std::string_view fullName, std::string_view regNo) {
  return "Form LL AR01 dated " + ddmmyyyy(returnDate) + " for " + rt::clip(fullName) + " (LLP No." +
         rt::clip(regNo) + ")";
}

}  // namespace tq::forms2009
