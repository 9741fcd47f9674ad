#pragma once
// "Import data from Companies House": the registration number of a new
// company (COM:REGNO of the thread's COMPANY buffer) whose details are to be
// taken from Companies House, or none to enter it by hand. Returns 1 when the
// imported name is to be upper-cased.
#include <cstdint>

namespace tq::chdata {

enum ImportCompanyControl { ICC_REGNO_PROMPT = 1, ICC_REGNO, ICC_UPPERCASE, ICC_TEXT, ICC_IMPORT, ICC_MANUAL };

uint8_t ImportCHCompany();

}  // namespace tq::chdata
