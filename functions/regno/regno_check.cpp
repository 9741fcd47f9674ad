#include "functions/regno/regno_check.h"

#include "runtime/core/decimal.h"
#include "runtime/core/text.h"

namespace tq::regno {

std::string checkNumber(std::string_view number) {
  std::string clipped = rt::clip(number);
  std::string trimmed = rt::trimLeft(clipped);
  if (trimmed.empty()) return "The Company Registration Number is blank.\r\n";
  if (rt::isNumeric(number)) {
    if (rt::Decimal::fromText(number).isZero()) return "The Company Registration Number is zero.\r\n";
    return "";
  }
  // As many leading characters as the number has without its surrounding
  // blanks, so a leading blank is refused too.
  size_t count = rt::charLength(trimmed);
  for (size_t i = 0; i < count && i < number.size(); ++i) {
    char c = number[i];
    bool digit = c >= '0' && c <= '9';
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!digit && !letter)
      return "Company Registration Number " + clipped + " can only contain letters A-Z and numbers 0-9.\r\n";
  }
  return "";
}

}  // namespace tq::regno
