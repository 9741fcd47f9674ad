#pragma once
// PRINT_DIVI_HISTORY_COMPANY_2: section 9 of the combined register, the
// dividends paid in the period with the shares that ranked for each: those
// held at its registered date by members who had not ceased and do not waive.
#include <cstdint>

namespace tq {

void PRINT_DIVI_HISTORY_COMPANY_2();

namespace registers {
// One movement counts for a dividend registered on `registered`.
bool ranksForDividend(int32_t movementDate, bool unregistered, int32_t memberCeased, bool memberWaives,
                      int32_t registered);
}  // namespace registers

}  // namespace tq
