#pragma once
// The rules of the LLP annual return that need no report: which members are
// listed at the return date, how the member pages are laid out (two at
// least, the later ones headed as continuation pages) and the former name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::forms2009 {

// Entered on or before the return date and not ceased on or before it.
bool memberAtReturnDate(int32_t entered, int32_t ceased, int32_t returnDate);

struct MemberPage {
  int member = 0;            // 1-based member printed; 0 a blank page
  bool secondBand = false;   // the individuals' second layout (a "Member" page)
  bool continuation = false; // "- continuation page" shown
};
// The pages of `members` members: at least two, blank ones filling up.
std::vector<MemberPage> memberPages(int members, bool corporate);

// Former title, forename, name and honours, each clipped and joined by one
// blank (a blank part keeps its blanks), leading blanks removed, cut at 300.
std::string formerName(std::string_view title, std::string_view forename, std::string_view name,
                       std::string_view honours);

// "Form LL AR01 dated dd/mm/yyyy for <name> (LLP No.<number>)".
std::string llpReturnIdentification(int32_t returnDate, std::string_view fullName, std::string_view regNo);

}  // namespace tq::forms2009
