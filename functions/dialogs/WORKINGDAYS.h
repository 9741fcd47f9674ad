#pragma once
// WORKINGDAYS: working days (Monday to Friday; public holidays not counted)
// between two dates.
#include <cstdint>
#include <optional>

namespace tq {

// Without `maxDifference`: the working days from the earlier to the later
// date, both included. With it: 1 when that count does not exceed
// `maxDifference`, else 0.
int32_t WORKINGDAYS(int32_t fromDate, int32_t toDate, std::optional<int32_t> maxDifference = std::nullopt);

}  // namespace tq
