#pragma once
// What the annual return parts share: the run over the ARMAIN work record
// into a fixed part file, the page head and foot of the return, and the
// company-type and officer values they print.
#include <functional>
#include <string>
#include <vector>

#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_run.h"

namespace tq::forms2009 {

// Runs a part: one set of pages for each ARMAIN record that `filter` takes
// (none: all), written to `partFile` in the temporary folder; no file when
// nothing printed.
FormOutcome runAnnualReturnPart(const std::string& partFile, const std::string& progressText,
                                std::function<void(rr::Report&)> print, std::function<bool()> filter = {},
                                bool statusWindow = true);

// "AR01" and "Annual Return" at the top left, and the "- continuation page"
// text CONTINUATIONTEXT1 (shown or hidden by the part) when asked for.
void annualReturnHead(rr::Band& band, bool continuation = false);

// The seven company-type flags of section A4, exactly one "1", from COM:TYPECOMPANY.
std::vector<std::string> companyTypeFlags(std::string_view typeCompany);

// An appointment at the return date: appointed on or before it, not left on or before it.
bool officerAtReturnDate(int32_t appointed, int32_t left, int32_t returnDate);

}  // namespace tq::forms2009
