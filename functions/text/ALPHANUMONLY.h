#pragma once
// ALPHANUMONLY: the digits and letters of a text, in upper case ("ab-12 c" gives "AB12C").
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string ALPHANUMONLY(std::string_view text);

}  // namespace tq
