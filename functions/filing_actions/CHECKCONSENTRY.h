#pragma once
// CHECKCONSENTRY: whether a company has an e-filing instruction that waits on
// the client's authority to file (EF_LOG_HEADER open on the calling thread).
#include <cstdint>

namespace tq {

// 1 or 0; always 0 while GLO::DISABLECSQCHECK is set unless `forceCheck`.
uint8_t CHECKCONSENTRY(int32_t companyId, uint8_t forceCheck = 0);

}  // namespace tq
