#include "functions/words/NUMBER2TEXT2.h"

#include "functions/words/TRANSLATEGROUP.h"

namespace tq {

std::string NUMBER2TEXT2(const rt::Decimal& amount, uint8_t /*dollarsFlag*/) {
  // Callers pass amounts of zero or more; a sign is not part of the words.
  std::string digits = amount.abs().truncate(0).toString();
  if (digits.size() > 21)
    return "Too Many Digits (" + std::to_string(digits.size()) + ") The limit is Decimal(23,2).";
  size_t k = digits.size();
  std::string padded = std::string(21 - k, '0') + digits;
  std::string built;
  size_t groups = k == 0 ? 1 : (k + 2) / 3;
  for (size_t g = 1; g <= groups; ++g) {
    size_t start = 21 - 3 * g;
    built = TRANSLATEGROUP(std::string_view(padded).substr(start, 3), uint8_t(g)) + built;
  }
  return built;
}

}  // namespace tq
