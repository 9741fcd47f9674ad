/*
 * Returns 0 at the first byte of the clipped text that is not a digit, so signs, points and inner
 * blanks fail.
 */
#include "functions/text/ISNUMONLY.h"

#include "functions/text/code_points.h"
#include "runtime/core/text_value.h"

namespace tq {

uint8_t ISNUMONLY(std::string_view text) {
  for (char c : rt::clip(text))
    if (!chars::isDigit(c)) return 0;
  return 1;
}

}  // namespace tq
