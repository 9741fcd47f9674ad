/*
 * Holds the checks the detail windows make that need no screen: reading an amount typed through a
 * picture, the form 391 warning about missing dates, and the cut-off date of form 88(2).
 */
#include "main/share_capital/form_details_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/picture.h"

namespace tq::share_capital {

rt::Decimal amountFrom(std::string_view typed, std::string_view picture) {
  try {
    // Any std::exception from deformat or fromText yields a default Decimal rather than reaching
    // the window's setter.
    return rt::Decimal::fromText(rt::deformat(std::string(typed), std::string(picture)));
  } catch (const std::exception&) {
    return rt::Decimal();
  }
}

std::string missingAuditorDates(int32_t resolution, int32_t removal) {
  if (resolution == 0 && removal == 0) return "The Dates of Resolution and Removal have not been entered.";
  if (removal == 0) return "The Date of Removal has not been entered.";
  if (resolution == 0) return "The Date of Resolution has not been entered.";
  return {};
}

// A zero date means none was entered, so it never demands SH01.
bool needsFormSH01(int32_t toDate) { return toDate != 0 && toDate >= rt::makeDate(1, 10, 2009); }

}  // namespace tq::share_capital
