#pragma once
// STRIPNULLS: cleans a text of control characters in place: dropped, or blanked with substitute = 1; characters from code 192 go too with excludeHighAscii = 1; leading blanks removed.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

void STRIPNULLS(std::string& text, uint8_t substitute = 0, uint8_t excludeHighAscii = 0);

}  // namespace tq
