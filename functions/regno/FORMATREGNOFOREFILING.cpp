/*
 * Splits a company registration number into its letter prefix and its digits, but only after the
 * shared regno::checkNumber test passes. Any problem comes back as a message cut to 200
 * characters, and both out-parameters are then left blank.
 */
#include "functions/regno/FORMATREGNOFOREFILING.h"

#include "functions/regno/regno_check.h"
#include "runtime/core/text.h"

namespace tq {

std::string FORMATREGNOFOREFILING(std::string_view companyNumber, std::string& digits, std::string& prefix) {
  // The out-parameters are cleared first, so an early return from the check leaves them blank.
  digits.clear();
  prefix.clear();
  std::string result = regno::checkNumber(companyNumber);
  if (!result.empty()) return rt::cut(result, 200);
  if (rt::isNumeric(companyNumber)) {
    digits = std::string(companyNumber);
    return "";
  }
  std::string number = rt::clip(companyNumber);
  // rt::sub counts positions from 1, so for "SC123456" first2 is "SC" and the digits start at
  // position 3, giving "123456".
  std::string first2 = rt::sub(companyNumber, 1, 2);
  if (rt::sub(companyNumber, 1, 1) == "R") {
    prefix = "R";
    // The digits are clipped, so trailing blanks after them do not fail the numeric test.
    digits = rt::clip(rt::sub(companyNumber, 2, 19));
    if (!rt::isNumeric(digits))
      result = "Company Registration Number " + number + " starts with \"R\" but contains other non-numeric characters.\r\n";
  } else if (first2 == "EW" || first2 == "SC" || first2 == "OC" || first2 == "NI" || first2 == "SO" ||
             first2 == "NC") {
    prefix = first2;
    digits = rt::clip(rt::sub(companyNumber, 3, 18));
    if (!rt::isNumeric(digits))
      result = "Company Registration Number " + number +
               " starts \"EW\", \"SC\", \"OC\", \"NI\", \"SO\" or \"NC\", but contains other non-numeric characters.\r\n";
  } else {
    result = "Company Registration Number " + number +
             " must be all numeric, or start with \"R\", \"EW\", \"SC\", \"OC\", \"NI\", \"SO\" or \"NC\" followed by "
             "digits only.\r\n";
  }
  // Clears any prefix or digits found above, so a message is never returned with a part set.
  if (!result.empty()) {
    digits.clear();
    prefix.clear();
  }
  return rt::cut(result, 200);
}

}  // namespace tq
