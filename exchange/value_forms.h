#pragma once
// The text forms of values in the exchange files: dates as day-month-year
// text or dd/mm/yyyy, times as hh:mm:ss, numbers written as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::exchange {

// dd/mm/yyyy of a day number; a day of 0 is written as the calendar date of
// day 0 of the day count ("28/12/1800"), which every reader turns back to 0.
std::string dmyText(int32_t day);
// Reads characters 1-2, 4-5 and 7-10 as day, month and year; 0 when any part
// is blank, not a number or 0, or the date does not exist.
int32_t readDmy(std::string_view text);
// dd/mm/yyyy, or empty for 0.
std::string dmyTextOrBlank(int32_t day);
// hh:mm:ss of a clock count; empty for 0 (no time).
std::string timeText(int32_t clock);
// The clock count of hh:mm:ss; 0 when the text is no time.
int32_t readTime(std::string_view text);

}  // namespace tq::exchange
