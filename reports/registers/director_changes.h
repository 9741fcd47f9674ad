#pragma once
// PRINT_DIRECTOR_CHANGES: section 3 of the combined register, the list of
// directors and secretaries in office in the period, each with its interests
// in shares as recorded in the directors' interests.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

void PRINT_DIRECTOR_CHANGES();

namespace registers {
// "Holding Office at any time during the period: " from " to " to, or the
// all-dates text when `all`.
std::string holdingOfficePeriod(int32_t from, int32_t to, bool all);
// One interest: "M12: Mr J Smith (01/03/2020 > )".
std::string interestDetails(std::string_view folio, std::string_view title, std::string_view forenames,
                            std::string_view surname, int32_t from, int32_t to);
}  // namespace registers

}  // namespace tq
