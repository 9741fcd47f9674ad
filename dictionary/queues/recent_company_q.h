#pragma once
// GLO:RECENTCOMPANYQ: the names of the recently viewed companies, most recent
// first, shown by the Company List. The recount thread cleans it while the
// Company List's thread uses it, so both hold its lock() around their work.
#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct RECENTCOMPANYQ_RECORD {
  rt::Text<100> NAME;  // RCOMQ:NAME, a company name exactly as stored in COM:NAME
};

}  // namespace tq

namespace GLO {

inline rt::Queue<tq::RECENTCOMPANYQ_RECORD> RECENTCOMPANYQ;

}  // namespace GLO
