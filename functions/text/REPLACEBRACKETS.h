#pragma once
// REPLACEBRACKETS: parentheses and square brackets made curly.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string REPLACEBRACKETS(std::string_view text);

}  // namespace tq
