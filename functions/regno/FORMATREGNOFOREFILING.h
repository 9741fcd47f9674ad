#pragma once
// FORMATREGNOFOREFILING: splits a registration number into the letter prefix
// and the digits that the gateway's company-number elements take.
#include <string>
#include <string_view>

namespace tq {

// Accepted: all digits (prefix blank, digits unchanged), "R" + digits, or
// "EW", "SC", "OC", "NI", "SO", "NC" (capitals) + digits (SO and NC: the
// Scottish and Northern Irish limited liability partnerships). Returns an
// empty text with `digits` and `prefix` set, or a message ending in CR LF
// with both blank.
std::string FORMATREGNOFOREFILING(std::string_view companyNumber, std::string& digits, std::string& prefix);

}  // namespace tq
