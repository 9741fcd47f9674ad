#pragma once
// SHAREHOLDINGS: a list of share-holding flag texts.
#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct SHAREHOLDINGS_RECORD {
  rt::Text<30> SH_FLAG;
};

inline rt::Queue<SHAREHOLDINGS_RECORD> SHAREHOLDINGS;

}  // namespace tq
