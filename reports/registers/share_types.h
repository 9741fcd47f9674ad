#pragma once
// PRINT_SHARE_TYPES: section 2 of the combined register, the company's share
// classes with their nominal value, shares authorised, authorised capital and
// its total.
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq {

void PRINT_SHARE_TYPES();

namespace registers {
// Places of a nominal value as typed: the characters after its first point
// (one raised to two), 2 without a point.
int nominalPlaces(std::string_view typed);
// Nominal value × shares authorised, rounded half away from zero to 2 places.
rt::Decimal authorisedValue(std::string_view nominal, const rt::Decimal& authorised);
}  // namespace registers

}  // namespace tq
