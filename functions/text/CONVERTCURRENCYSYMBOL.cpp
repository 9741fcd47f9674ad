/*
 * Decodes the text to code points, writes each currency sign as its three-letter code and
 * re-encodes every other code point.
 */
#include "functions/text/CONVERTCURRENCYSYMBOL.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string CONVERTCURRENCYSYMBOL(std::string_view text) {
  std::string out;
  for (char32_t c : chars::decode(text)) {
    // 0xA3 is the pound sign, 0xA5 the yen sign and 0x20AC the euro sign.
    if (c == 0xA3) out += "GBP";
    else if (c == 0xA5) out += "JPY";
    else if (c == 0x20AC) out += "EUR";
    else chars::append(out, c);
  }
  return out;
}

}  // namespace tq
