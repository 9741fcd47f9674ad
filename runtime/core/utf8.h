#pragma once
// Writing and reading characters as UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Appends the UTF-8 bytes of the character `c` to `out`.
void appendUtf8(std::string& out, char32_t c);

// The character at `at` of UTF-8 text, `at` moved past it; nothing, `at`
// left where it was, for bytes that are no well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at);

// Whether the whole text is well-formed UTF-8.
bool isUtf8(std::string_view text);

}  // namespace rt
