#pragma once
// STRIPCHARS: cleans a text in place: characters outside codes 32..191 or in charList are dropped, or replaced by the first character of substituteChar when it is not blank; surrounding blanks removed.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

void STRIPCHARS(std::string& text, std::string_view charList, std::string_view substituteChar = {});

}  // namespace tq
