#pragma once
// The next reference after a movement reference: its leading non-digit prefix,
// then its number plus 1 written with leading zeros to the number's width;
// whatever follows the number is dropped ("T0041/07" gives "T0042").
#include <string>
#include <string_view>

namespace tq::allotments {

// `kept` is the highest reference in use (upper case); `movementType` gives
// the first letter when there is none ("Allotment" gives "A0001"). A
// reference without digits gives itself followed by "0001".
std::string nextMovementReference(std::string_view kept, std::string_view movementType);

}  // namespace tq::allotments
