#pragma once
// The rules of the LLP member form screens that need no window: the
// change description, when the change screen may file or print, and the
// new name and address handed to the printed change form.
#include <string>
#include <string_view>

namespace tq::companyforms {

// "Change of Name", "Change of Address" or "Change of Name, Address".
std::string llpChangeReason(bool name, bool residentialAddress);

struct LlpChange {
  bool name = false, residentialAddress = false, serviceAddress = false, status = false, countryOfResidence = false;
  int32_t dateChange = 0;
  std::string oldName, oldForename;
  bool corporate = false;
};
// e-FILE and Produce Form are offered only for a change that names what
// changed and when, and (for a change of name) the previous name.
bool llpChangeComplete(const LlpChange& c);

// NEW_ADD1_2: lines 1 and 2 joined by ", " (whichever is filled), then ", "
// and line 3 when that is filled.
std::string joinedAddressLines(std::string_view line1, std::string_view line2, std::string_view line3);

// The reminder family of the change screen: by link identifier "CH0xLink"
// (it covers LL CH01-02), else "LL CH0x" by the person.
std::string llpChangeFamily(std::string_view linkIdentifier);

// "Member of " + company, "Designated Member of " + company, or "for all
// companies" when the change is for a person across companies.
std::string llpChangeHeading(bool allCompanies, bool designated, std::string_view companyName);

}  // namespace tq::companyforms
