#pragma once
// REGNOMATCHES: whether two registration numbers name the same company.
#include <cstdint>
#include <string_view>

namespace tq {

// 1 when equal ignoring case, or both numeric with the same whole value
// (leading zeros do not matter); else 0.
uint8_t REGNOMATCHES(std::string_view regno1, std::string_view regno2);

}  // namespace tq
