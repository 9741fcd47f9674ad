/*
 * Works on the first 30 characters of the input, clipped.
 */
#include "functions/text/STRIPTRAILINGZEROS.h"

#include "runtime/core/text_value.h"

namespace tq {

std::string STRIPTRAILINGZEROS(std::string_view inputNumber) {
  std::string s = rt::clip(rt::cut(inputNumber, 30));
  // Without a point, zeros are part of the whole number, so "100" stays "100".
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // A point left bare after the zeros goes too, so "5.000" becomes "5".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace tq
