#pragma once
// PRINT_REG_MEMBERS: section 8 of the combined register, the register of
// members: a block per member of the period with every registered movement
// of each share class, a running balance and the class total.
#include <cstdint>

namespace tq {

// `residential` non-zero: each block also shows the member's residential address.
void PRINT_REG_MEMBERS(uint8_t residential = 0);

}  // namespace tq
