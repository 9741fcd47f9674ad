/*
 * Joins the address parts into CR LF separated lines, skipping blank later parts, and cuts the
 * result to 10000 characters.
 */
#include "functions/address/FORMATADDRESS.h"

#include "runtime/core/text.h"

namespace tq {

std::string FORMATADDRESS(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4,
                          std::string_view s5, std::string_view s6, std::string_view s7) {
  std::string text(s1);
  for (std::string_view part : {s2, s3, s4, s5, s6, s7}) {
    if (rt::trimLeft(rt::clip(part)).empty()) continue;
    // The first part keeps its leading blanks only when no later part is added.
    text = rt::trimLeft(rt::clip(text) + "\r\n" + rt::clip(part));
  }
  return rt::cut(rt::clip(text), 10000);
}

}  // namespace tq
