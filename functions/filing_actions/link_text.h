#pragma once
// The link text shared by the filing-action reminders of one change.
#include <cstdint>
#include <string>

namespace tq {

// A random link number from 1 to 999999.
int randomLinkNumber();

// The random number as six digits, the date as yyyymmdd and the clock as
// hhmmss.
std::string linkText(int random, int32_t date, int32_t time);

}  // namespace tq
