#pragma once
// ADDEVENTQ: events waiting to be added to the events log, one per company,
// when one document concerns several companies; the PDF print options turn
// each entry into one event and empty the list.
#include <cstdint>

#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct ADDEVENTQ_RECORD {
  int32_t COMPANYID = 0;
  rt::Text<10000> LONGDESCRIPTION;
};

inline rt::Queue<ADDEVENTQ_RECORD> ADDEVENTQ;

}  // namespace tq
