#include "functions/text/SIGFIG.h"

#include <algorithm>

#include "functions/text/STRIPTRAILINGZEROS.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

// The whole part, toward zero, of the decimal logarithm of |v| (v not 0).
int logFloorTowardZero(const rt::Decimal& v) {
  rt::Decimal a = v.abs();
  if (a >= rt::Decimal(1)) return a.wholeDigits() - 1;
  // Below 1: count the zeros after the point; an exact power of ten reaches the next step.
  int zeros = 0;
  rt::Decimal x = a;
  while (x * rt::Decimal(10) < rt::Decimal(1)) {
    x = x * rt::Decimal(10);
    ++zeros;
  }
  x = x * rt::Decimal(10);
  return x == rt::Decimal(1) ? -(zeros + 1) : -zeros;
}

}  // namespace

std::string SIGFIG(std::string_view value, int32_t sigFigs) {
  int n = std::min<int32_t>(sigFigs, 17);
  rt::Decimal v = rt::Decimal::fromText(value);
  if (v > rt::Decimal::fromUnits(9999999999999999LL, 6)) return "*Number Too Large*";
  if (v.isZero()) return "0";
  int e = logFloorTowardZero(v);
  int places = std::min(n - (e + 1), 21);
  rt::Decimal rounded = v.round(places);
  return rt::clip(STRIPTRAILINGZEROS(rounded.toString()));
}

}  // namespace tq
