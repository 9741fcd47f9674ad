/*
 * Counts the days from Monday to Friday by day number, or tests that count against a limit.
 */
#include "functions/dialogs/WORKINGDAYS.h"

#include <utility>

namespace tq {
namespace {
bool working(int64_t day) {
  // A day counts when its number modulo 7 is 1 to 5.
  int64_t w = day % 7;
  return w >= 1 && w <= 5;
}
}  // namespace

int32_t WORKINGDAYS(int32_t fromDate, int32_t toDate, std::optional<int32_t> maxDifference) {
  if (toDate < fromDate) std::swap(fromDate, toDate);
  int64_t count = 0;
  for (int64_t d = fromDate; d <= toDate; ++d) {
    if (working(d)) ++count;
    // Stops as soon as the limit is passed, without counting the rest of the range.
    if (maxDifference && count > *maxDifference) return 0;
  }
  return maxDifference ? 1 : static_cast<int32_t>(count);
}

}  // namespace tq
