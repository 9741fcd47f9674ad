#pragma once
// Character classes of the text helpers: ASCII digits and letters after
// upper-casing, and walking UTF-8 text by code point.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::chars {

inline bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
inline bool isUpperLetter(char32_t c) { return c >= 'A' && c <= 'Z'; }
// The code points of s (a byte that is not valid UTF-8 stands for itself).
std::vector<char32_t> decode(std::string_view s);
void append(std::string& out, char32_t c);

}  // namespace tq::chars
