#pragma once
// Text helpers of the PDF writer classes: texts are stored left-trimmed and
// cut to their declared length.
#include <string>
#include <string_view>

namespace tq {

// `text` without leading blanks, cut to at most `max` characters.
inline std::string clipText(std::string_view text, size_t max) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  return std::string(text.substr(0, max));
}

// `text` without trailing blanks.
inline std::string_view rtrim(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace tq
