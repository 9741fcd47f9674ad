#pragma once
// The rules of the other-directorships report that need no page: the
// cut-off, which directorships are listed, the marks' legend and the notes
// of the page header.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::registers {

// The report date's day and month `years` years earlier (29 February falls
// on 1 March in a year without it).
int32_t cutoffDate(int32_t reportDate, int32_t years);

// Began on or before the report date and had not ended on or before the cut-off.
bool otherDirectorshipHeld(int32_t from, int32_t to, int32_t reportDate, int32_t cutoff);

// The legend under a director's list: one line per mark used (D, I, G in
// that order, CR LF between them); "*** No other directorships ***" without rows.
std::string otherDirsLegend(int rows, bool dormant, bool internal, bool group, std::string_view groupName);

// "Other Directorships as at 15/06/2024" and "(including directorships held
// in past 5 years)".
std::string asAtNote(int32_t reportDate);
std::string pastYearsNote(int32_t years);

}  // namespace tq::registers
