#pragma once
// SPLITPOSTCODE: spreads a postcode over the seven character boxes of a
// paper form: the outward code left-aligned in boxes 1-4, the inward code in 5-7.
#include <span>
#include <string>
#include <string_view>

namespace tq {

// `cells` must have 7 cells; otherwise the program-error messages are shown
// and the cells take the first characters of the postcode unchanged.
void SPLITPOSTCODE(std::string_view postcode, std::span<std::string> cells);

}  // namespace tq
