/*
 * Turns UTF-8 text into code points for the text helpers and writes code points back through
 * rt::appendUtf8. A malformed or truncated sequence is not rejected; each of its bytes comes out
 * as a code point of its own value.
 */
#include "functions/text/code_points.h"

#include "runtime/core/utf8.h"

namespace tq::chars {

std::vector<char32_t> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = s[i];
    // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4. Any other lead, a stray continuation byte included, gives 0.
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n <= 1 || i + n > s.size()) {
      out.push_back(b);
      ++i;
      continue;
    }
    // The lead keeps its low 7 - n bits, e.g. 5 bits (0x1f) for a two-byte lead.
    char32_t c = b & (0x7f >> n);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      unsigned char t = s[i + k];
      if ((t >> 6) != 2) ok = false;
      c = (c << 6) | (t & 0x3f);
    }
    // On a bad continuation byte only the lead byte is emitted, and the scan resumes at the next
    // byte.
    if (!ok) {
      out.push_back(b);
      ++i;
      continue;
    }
    out.push_back(c);
    i += n;
  }
  return out;
}

void append(std::string& out, char32_t c) { rt::appendUtf8(out, c); }

}  // namespace tq::chars
