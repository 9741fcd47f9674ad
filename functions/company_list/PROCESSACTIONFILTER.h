#pragma once
// PROCESSACTIONFILTER: whether one company passes the Company List's action
// filter (presenter, manager and archive selections, then the criteria
// joined by "AND" or "ANY"/"OR").
#include <cstdint>
#include <optional>

namespace tq {

// 0 = shown, 2 = hidden. The company is loaded into the COMPANY buffer. The
// authority and reminder flags are worked out (EF_LOG_HEADER and
// ALIAS_FILINGACTION open on this thread) only when not passed and their
// criterion is switched on.
uint8_t PROCESSACTIONFILTER(int32_t coid, std::optional<uint8_t> consentryFlag = std::nullopt,
                            std::optional<uint8_t> filingActionRequired = std::nullopt);

}  // namespace tq
