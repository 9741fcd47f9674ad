#pragma once
// AppNumQueue: the application numbers handed to every call of the
// user-rights library.
#include <cstdint>

#include "runtime/core/queue.h"

namespace tq {

struct AppNumQueue_RECORD {
  int32_t APPNUM = 0;
};

inline rt::Queue<AppNumQueue_RECORD> AppNumQueue;

}  // namespace tq
