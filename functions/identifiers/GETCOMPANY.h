#pragma once
// GETCOMPANY: loads a company into the calling thread's COMPANY buffer.
#include <cstdint>

namespace tq {

// Reads nothing when the buffer already holds that company; a company that
// does not exist leaves the buffer as it was apart from COM.COMPANYID.
void GETCOMPANY(int32_t coid);

}  // namespace tq
