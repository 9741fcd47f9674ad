#pragma once
// ALPHANUMSPACEONLY: the digits, letters and single blanks of a text, in upper case ("a - b  c" gives "A B C").
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string ALPHANUMSPACEONLY(std::string_view text);

}  // namespace tq
