#pragma once
// The working copy of a log that VIEWLOG shows and PRINTLOG prints: at most
// 1,000,000 characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace tq {

inline constexpr std::size_t kLogStringSize = 1000000;

// The first kLogStringSize characters of the text (UTF-8 aware).
std::string logText(std::string_view text);

}  // namespace tq
