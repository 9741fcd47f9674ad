#pragma once
// The annual-return form numbers of filing-action reminders: "363a" and
// "LLP363" for made-up dates before 1 October 2009, "AR01" and "LL AR01"
// from then on.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::fia {

bool isAnnualReturnForm(std::string_view formNo);
// The form for a company (LLP or not) whose next made-up date is `madeUpTo`.
std::string annualReturnForm(bool llp, int32_t madeUpTo);

}  // namespace tq::fia
