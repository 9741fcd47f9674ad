#pragma once
// ISALPHAONLY: 1 when a text (trailing blanks aside) holds letters A-Z only, in either case; 1 for an empty text.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

uint8_t ISALPHAONLY(std::string_view text);

}  // namespace tq
