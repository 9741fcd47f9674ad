#pragma once
// GETNEXTCOMPANYID: the identifier for a new COMPANY row (COMPANY open on the calling thread).
#include <cstdint>

namespace tq {

int32_t GETNEXTCOMPANYID();

}  // namespace tq
