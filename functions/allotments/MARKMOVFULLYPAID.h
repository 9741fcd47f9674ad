#pragma once
// MARKMOVFULLYPAID: marks one share class's movements that carry no amount
// payable as payable at the nominal (par) value and, where nothing is
// recorded as paid, as paid in full. Transfers are never changed.
#include <cstdint>

namespace tq {

// Movements of the class dated fromDate to toDate (toDate 0: no end). The
// number of movements written.
int32_t MARKMOVFULLYPAID(int32_t coid, int32_t shareTypeId, int32_t fromDate = 0, int32_t toDate = 0);

}  // namespace tq
