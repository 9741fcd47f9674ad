#pragma once
// GETNEXTEVENTID: the identifier for a new EVENTS row (EVENTS open on the calling thread).
#include <cstdint>

namespace tq {

int32_t GETNEXTEVENTID();

}  // namespace tq
