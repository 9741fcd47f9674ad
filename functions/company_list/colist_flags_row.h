#pragma once
// Writes one company's row of the Company List flags (COLISTFLAGS, open on
// the calling thread): added when the company has none yet, else updated.
// Returns the storage error code of the write (0 when written).
#include <cstdint>

namespace tq::colist {

int storeFlags(int32_t companyId, uint8_t consentry, uint8_t filingAction);

}  // namespace tq::colist
