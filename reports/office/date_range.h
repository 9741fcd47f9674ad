#pragma once
// DATERANGE: the window "Report Date Range" in which a report asks for its
// period. It edits FROM_DATE and TO_DATE (filled with defaults first) and
// leaves CANCELFLAG "N" after "OK" and "Y" after "Cancel", the close box or
// Escape. Runs on the caller's thread.
#include <cstdint>
#include <string_view>

namespace tq {

// `heading` is shown across the top; `defaultsOnly` fills the defaults and
// returns without the window (CANCELFLAG untouched); `startFixed` and
// `endFixed` disable the start or end date.
void DATERANGE(std::string_view heading = {}, uint8_t defaultsOnly = 0, uint8_t startFixed = 0, uint8_t endFixed = 0);

namespace date_range {
enum : int { HEADING = 1, FROM_PROMPT, FROM, FROM_CAL, TO_PROMPT, TO, TO_CAL, OK_BUTTON, CANCEL_BUTTON };
}  // namespace date_range

}  // namespace tq
