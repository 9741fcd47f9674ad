#pragma once
// The detailed check windows: "Companies House Detailed Data Check" for check
// dates from 1 October 2009 (CHData_XML) and its pre-October 2009 twin
// (CHData_XML_pre2009). Both are reached through RunCHDataCheck, which
// follows the user when a refresh date belongs to the other window.
#include <cstdint>

#include "main/data_check_dispatch/RunCHDataCheck.h"

namespace tq::chcheck {

// Returns the result of the last check run (0 when none ran); `date` in: the
// check date (0 today), out: 0, or a date for the other window.
int32_t CHData_XML(const CHDataCheckCall& call, int32_t& date);
int32_t CHData_XML_pre2009(const CHDataCheckCall& call, int32_t& date);

}  // namespace tq::chcheck
