#pragma once
// The RTF documents that minutes and standard minutes of older folders become:
// plain text with Windows line breaks under a heading of their own. The texts
// put into a document are escaped, so they read back as they were.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::convert {

// True when characters 2 to 5 of the text are "\rtf".
bool isRtf(std::string_view text);

// "23rd March 2004"; a date of 0, or one outside the calendar (a damaged
// record), gives the row of points of a blank date.
std::string minuteDateText(int32_t date);

// A minute of a company as an RTF document.
std::string minuteDocument(std::string_view heading, std::string_view regNo, std::string_view description,
                           std::string_view place, int32_t date, std::string_view text);

// A standard minute as an RTF document.
std::string standardMinuteDocument(std::string_view subject, std::string_view place, std::string_view text);

}  // namespace tq::convert
