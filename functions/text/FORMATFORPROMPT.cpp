/*
 * Copies the clipped text and doubles each ampersand only when tooltip is 1, then cuts the result
 * to 9999 characters.
 */
#include "functions/text/FORMATFORPROMPT.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string FORMATFORPROMPT(std::string_view text, uint8_t tooltip) {
  std::string out;
  for (char c : rt::clip(text)) {
    out += c;
    if (tooltip == 1 && c == '&') out += c;
  }
  return rt::cut(out, 9999);
}

}  // namespace tq
