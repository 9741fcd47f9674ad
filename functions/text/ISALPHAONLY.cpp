/*
 * Upper-cases the clipped text and returns 0 at the first byte outside A-Z, so blanks inside the
 * text fail.
 */
#include "functions/text/ISALPHAONLY.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

uint8_t ISALPHAONLY(std::string_view text) {
  for (char c : rt::upper(rt::clip(text)))
    if (!chars::isUpperLetter(c)) return 0;
  return 1;
}

}  // namespace tq
