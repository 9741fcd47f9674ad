/*
 * Fills in a missing end date and a default start date one year before it.
 */
#include "reports/office/date_range_rules.h"

#include "runtime/core/date.h"

namespace tq::office {

void dateRangeDefaults(int32_t& from, int32_t& to, int32_t today) {
  if (to == 0) to = today;
  if (from != 0) return;
  // Example: an end of 29 Feb 2024 gives day 29 in Feb 2023, which has 28 days, so the date rolls
  // to 1 Mar 2023, and the start becomes 2 Mar 2023.
  int day = rt::dayOf(to), month = rt::monthOf(to), year = rt::yearOf(to) - 1;
  int last = rt::daysInMonth(month, year);
  if (day > last) {
    day -= last;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  from = rt::makeDate(day, month, year) + 1;
}

}  // namespace tq::office
