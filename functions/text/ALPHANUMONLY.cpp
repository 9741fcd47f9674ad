/*
 * Upper-cases the clipped text, then keeps only the bytes that are ASCII digits or A-Z, so every
 * byte of a multibyte character is dropped.
 */
#include "functions/text/ALPHANUMONLY.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

std::string ALPHANUMONLY(std::string_view text) {
  std::string out;
  for (char c : rt::upper(rt::clip(text)))
    if (chars::isDigit(c) || chars::isUpperLetter(c)) out += c;
  return out;
}

}  // namespace tq
