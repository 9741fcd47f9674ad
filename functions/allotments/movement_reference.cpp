/*
 * Builds the next movement reference from the highest one in use by incrementing its first run of
 * digits.
 */
#include "functions/allotments/movement_reference.h"

#include "runtime/core/text.h"

namespace tq::allotments {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits plus 1, keeping the width unless the number outgrows it.
std::string increment(std::string digits) {
  // Carries from the right: "0099" gives "0100", and all nines widen, so "999" gives "1000".
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

}  // namespace

std::string nextMovementReference(std::string_view kept, std::string_view movementType) {
  const std::string ref = rt::clip(kept);
  // A blank movement type gives plain "0001".
  if (ref.empty()) return rt::cut(rt::trimLeft(movementType), 1) + "0001";
  size_t start = 0;
  while (start < ref.size() && !isDigit(ref[start])) ++start;
  size_t end = start;
  while (end < ref.size() && isDigit(ref[end])) ++end;
  const std::string prefix = ref.substr(0, start);
  if (end == start) return prefix + "0001";
  return prefix + increment(ref.substr(start, end - start));
}

}  // namespace tq::allotments
