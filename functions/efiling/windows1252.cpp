/*
 * Maps code points to Windows-1252 values, sending C1 controls to 129 before the runtime lookup,
 * and converts decoded UTF-8 text with "?" for characters the code page lacks.
 */
#include "functions/efiling/windows1252.h"

#include "functions/text/code_points.h"
#include "runtime/core/windows1252.h"

namespace tq::efiling {

int windows1252Of(char32_t c) {
  if (c >= 0x80 && c < 0xA0) return 129;
  auto b = rt::toWindows1252(c);
  return b ? int(*b) : -1;
}

std::string toWindows1252(std::string_view text) {
  std::string out;
  for (char32_t c : chars::decode(text)) {
    int b = windows1252Of(c);
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

}  // namespace tq::efiling
