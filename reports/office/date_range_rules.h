#pragma once
// The default period of the report date range: a year ending on the end date.
#include <cstdint>

namespace tq::office {

// An end date of 0 becomes `today`; a start date of 0 becomes the end date's
// day and month of the year before plus one day (a day that year lacks
// rolls over into the next month first). Dates already set stay as they are.
void dateRangeDefaults(int32_t& from, int32_t& to, int32_t today);

}  // namespace tq::office
