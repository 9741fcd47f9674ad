#pragma once
#include <cstdint>

namespace tq {

// The current company's identifier, read from the COID hand-over text the
// company list sets; 0 when it is blank or not a number.
int32_t currentCompanyId();

}  // namespace tq
