#pragma once
// Writing characters as UTF-8.
#include <string>

namespace rt {

// Appends the UTF-8 bytes of the character `c` to `out`.
void appendUtf8(std::string& out, char32_t c);

}  // namespace rt
