#pragma once
// The number of filing-action reminders of every company registration
// number, from one walk of ALIAS_FILINGACTION (open on the calling thread).
#include <cstdint>
#include <string>
#include <unordered_map>

namespace tq::colist {

// Keyed by the registration number without trailing blanks.
std::unordered_map<std::string, int32_t> remindersByRegNo();

}  // namespace tq::colist
