#pragma once
// MONTHNUMBERTONAME: the English name of month 1..12, "***" for any other number.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string MONTHNUMBERTONAME(uint8_t month);

}  // namespace tq
