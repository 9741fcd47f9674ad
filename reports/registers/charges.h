#pragma once
// PRINT_REG_MORTG and PRINT_REG_DEB: sections 10 and 11 of the combined
// register, the charges and the debentures of the company created from the
// period's start and not discharged or repaid before its end.
#include <cstdint>

namespace tq {

void PRINT_REG_MORTG();
void PRINT_REG_DEB();

namespace registers {
// Created on or after `from`, and not discharged (0) or discharged on or after `to`.
bool chargeListed(int32_t created, int32_t discharged, int32_t from, int32_t to);
}  // namespace registers

}  // namespace tq
