#pragma once
#include <cstdint>

namespace tq {

// The next reminder number: the highest plus 1, 1 for an empty or unreadable
// table. The FIA buffer is left as it was.
int32_t GetNextFilingActionID();

}  // namespace tq
