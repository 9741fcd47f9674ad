#pragma once
// POPULATESIGNIFICANTHOLDINGS fills the work tables SHAREMEMHOLDING and
// SHARETYPEISSUED for a company and period (see significant_holdings_rules.h);
// PRINT_SIGNIFICANTMEMBERS prints them as "Significant Shareholders".
#include <cstdint>
#include <string_view>

namespace tq {

// The work tables live in memory while a use of them is open on the thread:
// the caller holds SHAREMEMHOLDING and SHARETYPEISSUED open (rt::TableUse)
// around the call and its reading of them, PRINT_SIGNIFICANTMEMBERS included.
// Threshold in hundredths of a percent (500 = 5 %). GLOBALRESPONSE 1 when a
// movement was counted, 2 for an inverted period or none.
// By name: p1 the company, p2 "from to" (day numbers), p3 the threshold.
void POPULATESIGNIFICANTHOLDINGS(std::string_view companyId, int32_t fromDate, int32_t toDate, int32_t threshold);

// Non-zero `includeNonSignificant` lists every row.
void PRINT_SIGNIFICANTMEMBERS(uint8_t includeNonSignificant = 0);

}  // namespace tq
