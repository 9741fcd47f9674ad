#pragma once
// The printed annual return of the current company (COID) as one PDF: the
// 363a, LLP363, AR01 or LL AR01 set by the date of the return, joined from
// the parts the report library writes to fixed files, with the members list
// or the bulk shareholder file, the print options, and the company's return
// dates moved on when asked.
#include <cstdint>

namespace tq {

// `noWindow` 1: no information window; the caller has set COID, ARDATE,
// ARDATENEXT, MOVEMENTS_FROM, ARCOMPANYTYPE, FROM_DATE and TO_DATE, and the
// joined PDF is left in PDF_FILENAME. `forceNotFullyPaid` 1 uses 0 for
// `treatAsFullyPaid`. The second argument is not read.
void ProduceAnnualReturn(uint8_t noWindow, uint8_t unused, uint8_t treatAsFullyPaid, uint8_t forceNotFullyPaid);

// Joins the 363a part files found in the temporary folder into the set's
// PDF, then (with the window) the print options.
void Merge363aParts(uint8_t noWindow);

}  // namespace tq
