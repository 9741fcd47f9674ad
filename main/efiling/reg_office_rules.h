#pragma once
// The registered office that follows a presenter's address: how the
// presenter's address becomes a company's office lines, which form the
// reminder names and what its notes say.
#include <string>
#include <string_view>

namespace tq::efiling {

struct OfficeAddress {
  std::string line1, line2, line3, line4, line5, country, countryIso;
  bool operator==(const OfficeAddress&) const = default;
};

// Line 1 is the presenter's first line up to its first comma, line 2 the rest
// without leading blanks (blank without a comma); then post town, county,
// postcode, country and code. Lines are cut at 50 characters.
OfficeAddress officeOfPresenter(std::string_view address, std::string_view town, std::string_view county,
                                std::string_view postcode, std::string_view country, std::string_view countryIso);

// "LL AD01" for a limited liability partnership (company type "LLP"), else "AD01".
std::string officeChangeForm(std::string_view companyType);

// The reminder's notes: both addresses, each its non-blank parts on lines.
std::string officeChangeNotes(const OfficeAddress& from, const OfficeAddress& to);

}  // namespace tq::efiling
