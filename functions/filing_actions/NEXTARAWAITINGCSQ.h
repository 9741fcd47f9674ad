#pragma once
// NEXTARAWAITINGCSQ: whether an annual return of the company waits on the
// client's authority (EF_LOG_HEADER open on the calling thread).
#include <cstdint>

namespace tq {

uint8_t NEXTARAWAITINGCSQ(int32_t companyId);

}  // namespace tq
