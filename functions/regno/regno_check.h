#pragma once
// The registration-number check shared by VERIFYCONUMBERFORMAT and
// FORMATREGNOFOREFILING: blank, zero, or characters other than letters and
// digits.
#include <string>
#include <string_view>

namespace tq::regno {

// Empty when the number passes, else its message ending in CR LF.
std::string checkNumber(std::string_view number);

}  // namespace tq::regno
