#pragma once
// ISNUMONLY: 1 when a text (trailing blanks aside) holds digits only; 1 for an empty text.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

uint8_t ISNUMONLY(std::string_view text);

}  // namespace tq
