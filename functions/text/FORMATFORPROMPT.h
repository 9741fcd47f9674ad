#pragma once
// FORMATFORPROMPT: a text for a prompt or tip: with tooltip = 1 each ampersand is doubled so that it shows rather than marking a hot key; at most 9999 characters.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string FORMATFORPROMPT(std::string_view text, uint8_t tooltip = 0);

}  // namespace tq
