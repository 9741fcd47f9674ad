#pragma once
// Windows-1252, the code page of older text this system reads and writes (the
// RTF of the minutes, the character tables of the filing gateway).
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The character of a Windows-1252 byte; the five bytes the code page leaves
// undefined stand for themselves (the control characters of that number).
char32_t fromWindows1252(unsigned char byte);
// The Windows-1252 byte of a character, nothing when the code page has none
// (the control characters U+0080 to U+009F included).
std::optional<unsigned char> toWindows1252(char32_t c);
// Windows-1252 text as UTF-8.
std::string windows1252ToUtf8(std::string_view bytes);

}  // namespace rt
