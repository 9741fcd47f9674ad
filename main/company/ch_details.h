#pragma once
// Company details from Companies House: the parse of a company-details
// response into GLO:CH_DATA.
#include <string>
#include <string_view>

namespace tq::coform {

// Clears GLO:CH_DATA and fills it from a company-details response; false,
// and the group untouched, when the response is not a good one.
bool parseCompanyDetails(std::string_view response);

}  // namespace tq::coform
