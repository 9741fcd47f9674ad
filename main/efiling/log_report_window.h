#pragma once
// EfilingLogReport: the window "eFiling Log Report": the summary of the log
// over a date range, the highlighted instruction, or the highlighted row
// alone, with the sections each includes.
#include <cstdint>

namespace tq {

void EfilingLogReport(int32_t companyId, uint8_t showAllCompanies, uint8_t showHiddenEntries);

}  // namespace tq
