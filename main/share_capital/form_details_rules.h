#pragma once
// What the detail windows of the older printed forms decide without a screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::share_capital {

// An amount typed through a number picture ("1,000.50", "-0.25%"); 0 when it
// is no number.
rt::Decimal amountFrom(std::string_view typed, std::string_view picture);

// The warning "Print Form" of form 391 gives before printing: empty when both
// dates are entered.
std::string missingAuditorDates(int32_t resolution, int32_t removal);

// Form 88(2) is for allotments up to 30 September 2009; a To date on or after
// 1 October 2009 needs form SH01. An empty To date passes.
bool needsFormSH01(int32_t toDate);

}  // namespace tq::share_capital
