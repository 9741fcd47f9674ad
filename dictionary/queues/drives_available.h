#pragma once
// DRIVES_AVAILABLE: the drives found on the workstation, one letter per entry.
#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct DRIVES_AVAILABLE_RECORD {
  rt::Text<1> LETTER;
};

inline rt::Queue<DRIVES_AVAILABLE_RECORD> DRIVES_AVAILABLE;

}  // namespace tq
