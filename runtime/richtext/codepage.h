#pragma once
// Windows-1252, the code page of the RTF the minutes are stored in.
#include <optional>

namespace rt::richtext {

// The character of a Windows-1252 byte.
char32_t fromWindows1252(unsigned char byte);
// The Windows-1252 byte of a character, nothing when the code page has none.
std::optional<unsigned char> toWindows1252(char32_t c);

}  // namespace rt::richtext
