#pragma once
// The change of accounting reference date: what reaches the company record
// and which printed form is produced.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::share_capital {

// "January" to "December" for the month of a date; blank for no date.
std::string monthName(int32_t date);

// The printed form for the company type on `today` (the 2009 series from
// 1 October 2009, or always in Test mode, e-filing mode 2).
enum class ReferenceForm { AA01, LLAA01, F225, LLP225 };
ReferenceForm referenceForm(bool llp, int32_t today, uint8_t xmlMode);

// The provision handed to the form: "NA" becomes blank; an LLP's "c1" to "c3"
// become "3a" to "3c" and anything else blank.
std::string provisionFor(std::string_view reason, bool llp);

}  // namespace tq::share_capital
