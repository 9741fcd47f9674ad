#pragma once
// REPORTQUEUE: the forms and reports offered for one company: form number,
// description and whether each may be printed, e-mailed or e-filed.
#include <cstdint>

#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct REPORTQUEUE_RECORD {
  rt::Text<20> FORMNO;
  rt::Text<200> DESCRIPTION;
  uint8_t PRINT = 0;
  uint8_t EMAIL = 0;
  uint8_t EF = 0;
};

inline rt::Queue<REPORTQUEUE_RECORD> REPORTQUEUE;

}  // namespace tq
