/*
 * Joins up to ten address lines, starting each non-blank line after the first on a new line. The
 * result has its leading blanks removed and is cut to 2000 characters.
 */
#include "functions/address/CONCATADDRESS.h"

#include "runtime/core/text.h"

namespace tq {

std::string CONCATADDRESS(std::string_view add1, std::string_view add2, std::string_view add3, std::string_view add4,
                          std::string_view add5, std::string_view add6, std::string_view add7, std::string_view add8,
                          std::string_view add9, std::string_view add10) {
  std::string text(add1);
  for (std::string_view part : {add2, add3, add4, add5, add6, add7, add8, add9, add10}) {
    if (rt::trimLeft(rt::clip(part)).empty()) continue;
    // A line break is added only after non-blank text, so a blank first line adds no empty line.
    // For example, "", "1 High St", "Town" gives "1 High St\r\nTown".
    if (!rt::trimLeft(rt::clip(text)).empty()) text = rt::clip(text) + "\r\n";
    text += std::string(part);
  }
  return rt::cut(rt::trimLeft(text), 2000);
}

}  // namespace tq
