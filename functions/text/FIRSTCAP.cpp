#include "functions/text/FIRSTCAP.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

std::string FIRSTCAP(std::string_view text) {
  std::string s = rt::lower(text) + " ";  // a fixed-length text ends in blanks
  const std::string starts = "</{[;:\",.-( ";
  size_t lead = s.find_first_not_of(' ');
  size_t length = lead == std::string::npos ? 0 : rt::clip(s).size() - lead;
  for (size_t i = 0; i < length && i < s.size(); ++i) {
    // A letter is capitalised at the start of the text or after any character in starts, a blank
    // included.
    if (i == 0 || starts.find(s[i - 1]) != std::string::npos) {
      // A letter followed by "nd " stays in lower case, so "and" is not capitalised. The appended
      // blank lets a final "and" match too.
      bool andLike = s.compare(i + 1, 3, "nd ") == 0;
      if (!andLike && s[i] >= 'a' && s[i] <= 'z') s[i] = char(s[i] - 32);
    }
  }
  return rt::clip(s);
}

}  // namespace tq
