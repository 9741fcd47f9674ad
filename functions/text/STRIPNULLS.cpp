/*
 * Decodes the clipped text and keeps code points from 32 up, or only those below 192 when
 * excludeHighAscii is 1; the rest are dropped or become blanks.
 */
#include "functions/text/STRIPNULLS.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

void STRIPNULLS(std::string& text, uint8_t substitute, uint8_t excludeHighAscii) {
  std::string out;
  for (char32_t c : chars::decode(rt::clip(text))) {
    bool keep = c >= 32 && !(excludeHighAscii == 1 && c >= 192);
    if (keep) chars::append(out, c);
    else if (substitute == 1) out += ' ';
  }
  // Only leading blanks are removed, so blanks put in for control characters at the end stay.
  text = rt::trimLeft(out);
}

}  // namespace tq
