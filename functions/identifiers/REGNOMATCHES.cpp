/*
 * Compares two registration numbers case-insensitively first, then, when both are numeric, as
 * whole values formatted with the @n012 picture.
 */
#include "functions/identifiers/REGNOMATCHES.h"

#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

uint8_t REGNOMATCHES(std::string_view regno1, std::string_view regno2) {
  if (rt::equalNoCase(regno1, regno2)) return 1;
  if (rt::isNumeric(regno1) && rt::isNumeric(regno2)) {
    // Truncating and formatting both sides alike makes "123" and "000123" compare equal.
    auto a = rt::format(rt::Decimal::fromText(regno1).truncate(0), "@n012");
    auto b = rt::format(rt::Decimal::fromText(regno2).truncate(0), "@n012");
    return a == b ? 1 : 0;
  }
  return 0;
}

}  // namespace tq
