/*
 * Compares two addresses after removing spaces, the listed punctuation and line breaks from the
 * first 25000 characters of each, ignoring case. With allowBlanks = 1, a side left empty also
 * matches.
 */
#include "functions/address/COMPAREADDRESSES.h"

#include <string>

#include "runtime/core/text.h"

namespace tq {

namespace {

std::string essence(std::string_view s) {
  static const std::string removed = " ,|-:;\r\n/'\\.\"()";
  std::string out;
  for (char c : rt::cut(s, 25000))
    if (removed.find(c) == std::string::npos) out += c;
  return out;
}

}  // namespace

uint8_t COMPAREADDRESSES(std::string_view add1, std::string_view add2, uint8_t allowBlanks) {
  std::string a = essence(add1), b = essence(add2);
  if (rt::equalNoCase(a, b)) return 1;
  return allowBlanks == 1 && (a.empty() || b.empty()) ? 1 : 0;
}

}  // namespace tq
