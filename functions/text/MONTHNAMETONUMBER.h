#pragma once
// MONTHNAMETONUMBER: the month number of a name by its first three letters in any case ("sept" gives 9); 0 when not recognised.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

uint8_t MONTHNAMETONUMBER(std::string_view name);

}  // namespace tq
