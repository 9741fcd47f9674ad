/*
 * Decodes the clipped text to code points and keeps those from 32 to 191 that are not in charList.
 * Each rejected code point is dropped or replaced, and the result is clipped and left-trimmed.
 */
#include "functions/text/STRIPCHARS.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"
#include <algorithm>

namespace tq {

void STRIPCHARS(std::string& text, std::string_view charList, std::string_view substituteChar) {
  std::vector<char32_t> list = chars::decode(charList);
  std::vector<char32_t> sub = chars::decode(rt::clip(substituteChar));
  std::string out;
  for (char32_t c : chars::decode(rt::clip(text))) {
    // The range test runs on decoded code points, so a valid UTF-8 character above 191 is removed
    // too.
    bool keep = c >= 32 && c <= 191 && std::find(list.begin(), list.end(), c) == list.end();
    if (keep) chars::append(out, c);
    else if (!sub.empty() && !rt::trimLeft(std::string(substituteChar)).empty()) chars::append(out, sub[0]);
  }
  text = rt::trimLeft(rt::clip(out));
}

}  // namespace tq
