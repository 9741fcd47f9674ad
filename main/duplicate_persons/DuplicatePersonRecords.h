#pragma once
// DuplicatePersonRecords: the notice that person records with identical
// names exist, with the choice of when it is shown again (tessalon.ini,
// "Duplicate Persons" / "Display Screen on Startup"). Runs on the caller's thread.
#include <cstdint>
#include <string>

namespace tq {

void DuplicatePersonRecords();

// The entry written for option 1..4 on `today`: "When necessary", or
// "Not until " and today plus 1, 3 or 7 days as dd/mm/yyyy.
std::string duplicatePersonsEntry(int option, int32_t today);

}  // namespace tq
