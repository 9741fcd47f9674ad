#pragma once
// POPULATESHARETYPEALLOTMENTS: gathers the current company's allotments of a
// period into allotment lines (per currency, share class and amounts per
// share) with the allottees of each line, for the return of allotment.
#include <cstdint>

namespace tq {

// Fills SHARETYPEALLOTMENTS and SHARETYPEALLOTMENTBREAKDOWN of the calling
// thread for the company named by COID; movements dated fromDate to toDate.
// The caller's SHARETYPES buffer is kept.
void POPULATESHARETYPEALLOTMENTS(int32_t fromDate, int32_t toDate);

}  // namespace tq
