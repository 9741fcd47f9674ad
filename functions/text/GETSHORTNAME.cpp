/*
 * Builds a short name from the clipped title, one upper-cased initial with a point for each
 * forename, and the clipped surname.
 */
#include "functions/text/GETSHORTNAME.h"

#include "functions/text/code_points.h"
#include "runtime/core/text.h"

namespace tq {

std::string GETSHORTNAME(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string s = rt::trimLeft(rt::clip(title));
  std::string f = rt::clip(forenames);
  if (!rt::trimLeft(f).empty()) {
    s = rt::trimLeft(s + " " + rt::upper(f.substr(0, 1)) + ".");
    // A new initial starts at each non-blank that follows a blank, so "john  paul" still gives "J.
    // P.".
    for (size_t i = 1; i < f.size(); ++i)
      if (f[i - 1] == ' ' && f[i] != ' ') s = rt::trimLeft(s + " " + rt::upper(f.substr(i, 1)) + ".");
  }
  // trimLeft stops the result from starting with a blank when the title and forenames are empty.
  s = rt::trimLeft(s + " " + rt::clip(surname));
  return rt::cut(s, 100);
}

}  // namespace tq
