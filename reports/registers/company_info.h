#pragma once
// PRINT_COMPANY_INFO: section 1 of the combined register, the company's own
// details: incorporation, presenter, offices, classifications, where the
// registers are kept, system and user dates, resolutions and notes.
#include <string>
#include <string_view>

namespace tq {

void PRINT_COMPANY_INFO();

namespace registers {
// The older register locations block: four headings, each with its address
// or "** NONE **".
std::string olderLocations(std::string_view members, std::string_view debentures, std::string_view interests,
                           std::string_view contracts);
}  // namespace registers

}  // namespace tq
