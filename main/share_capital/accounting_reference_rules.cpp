/*
 * Turns the change of accounting reference date into what is stored and printed: the month name
 * for the company record, the printed form to start, and the provision code the form receives.
 */
#include "main/share_capital/accounting_reference_rules.h"

#include "runtime/core/date.h"

namespace tq::share_capital {

std::string monthName(int32_t date) {
  static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
  if (date <= 0) return {};
  const int m = rt::monthOf(date);
  // A month outside 1 to 12 gives blank rather than indexing past the table.
  return m >= 1 && m <= 12 ? names[m - 1] : std::string();
}

ReferenceForm referenceForm(bool llp, int32_t today, uint8_t xmlMode) {
  // Example: with e-filing mode 0, a today of 30 September 2009 gives F225 or LLP225, and 1
  // October 2009 gives AA01 or LLAA01.
  const bool series2009 = xmlMode == 2 || today >= rt::makeDate(1, 10, 2009);
  if (llp) return series2009 ? ReferenceForm::LLAA01 : ReferenceForm::LLP225;
  return series2009 ? ReferenceForm::AA01 : ReferenceForm::F225;
}

std::string provisionFor(std::string_view reason, bool llp) {
  if (reason == "NA") return {};
  if (!llp) return std::string(reason);
  if (reason == "c1") return "3a";
  if (reason == "c2") return "3b";
  if (reason == "c3") return "3c";
  return {};
}

}  // namespace tq::share_capital
