/*
 * Holds the out-of-line helpers of the CONDITIONALASSIGN template.
 */
#include "functions/text/CONDITIONALASSIGN.h"

namespace tq::detail {

bool notSupplied(std::string_view source) {
  if (rt::clip(source) == "|") return true;
  auto v = rt::Decimal::parse(source);
  // Text that does not parse as a number counts as supplied; only an exact -2147483648 does not.
  return v && *v == rt::Decimal(-2147483648LL);
}

std::string throughPicture(std::string_view source, std::string_view picture) { return rt::deformat(source, picture); }

}  // namespace tq::detail
