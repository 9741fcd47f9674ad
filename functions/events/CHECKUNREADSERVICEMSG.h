#pragma once
// CHECKUNREADSERVICEMSG: the number of current service messages this
// workstation has not read yet.
#include <cstdint>

namespace tq {

int32_t CHECKUNREADSERVICEMSG();

}  // namespace tq
