#pragma once
// GETONES: the English word of a unit 1..9 with its leading blank.
#include <cstdint>
#include <string>

namespace tq {

// " One" .. " Nine"; an empty text for 0 and for 10 and above.
std::string GETONES(uint8_t ones);

}  // namespace tq
