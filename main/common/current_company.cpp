/*
 * Reads COID as a base-10 number; leading digits count, so "12ab" gives 12.
 */
#include "main/common/current_company.h"

#include <cstdlib>

#include "dictionary/globals/handover_current.h"

namespace tq {

int32_t currentCompanyId() { return int32_t(std::strtol(COID.clip().c_str(), nullptr, 10)); }

}  // namespace tq
