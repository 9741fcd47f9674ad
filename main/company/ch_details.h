#pragma once
// Company details from Companies House: the parse of a company-details
// response into GLO:CH_DATA.
#include <string>
#include <string_view>

namespace tq::coform {

// The text of the `occurrence`-th element `name` (inside the first element
// `parent` when given), entities unescaped; empty when there is none.
std::string xmlElementValue(std::string_view xml, std::string_view name, std::string_view parent = {},
                            int occurrence = 1);

// Clears GLO:CH_DATA and fills it from a company-details response.
void parseCompanyDetails(std::string_view response);

}  // namespace tq::coform
