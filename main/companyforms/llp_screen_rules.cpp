/*
 * Text and validity rules of the LLP member change screen, which depend only on their arguments.
 */
#include "main/companyforms/llp_screen_rules.h"

#include "runtime/core/text.h"

namespace tq::companyforms {

// Both flags give "Change of Name, Address", address alone gives "Change of Address", and neither
// gives an empty string.
std::string llpChangeReason(bool name, bool residentialAddress) {
  std::string reason = name ? "Change of Name" : "";
  if (residentialAddress) reason = rt::clip(reason) + (rt::clip(reason).empty() ? "Change of" : ",") + " Address";
  return reason;
}

bool llpChangeComplete(const LlpChange& c) {
  const bool anything = c.name || c.residentialAddress || c.serviceAddress || c.status || c.countryOfResidence;
  // A name change needs the old name and, unless the member is corporate, an old forename. The
  // date of change must be set whatever changed.
  const bool previousName = !c.name || (!rt::clip(c.oldName).empty() && (!rt::clip(c.oldForename).empty() || c.corporate));
  return anything && c.dateChange != 0 && previousName;
}

// Blank lines are skipped, so "a", "", "c" gives "a, c".
std::string joinedAddressLines(std::string_view line1, std::string_view line2, std::string_view line3) {
  const std::string a = rt::clip(line1), b = rt::clip(line2), c = rt::clip(line3);
  std::string out = !a.empty() && !b.empty() ? a + ", " + b : (a.empty() ? b : a);
  if (!c.empty()) out += (out.empty() ? "" : ", ") + c;
  return out;
}

// A blank link identifier gives the LLP family; any other value gives the linked family.
std::string llpChangeFamily(std::string_view linkIdentifier) {
  return rt::clip(linkIdentifier).empty() ? "LL CH0x" : "CH0xLink";
}

std::string llpChangeHeading(bool allCompanies, bool designated, std::string_view companyName) {
  if (allCompanies) return "for all companies";
  return std::string(designated ? "Designated " : "") + "Member of " + rt::clip(companyName);
}

}  // namespace tq::companyforms
