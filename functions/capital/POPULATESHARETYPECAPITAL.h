#pragma once
// POPULATESHARETYPECAPITAL: the statement of capital of the current company
// (COID) as at a date. Replays the register of share movements in date order,
// keeping each member's holding as parcels with their own amounts paid and
// unpaid per share (removals take the oldest parcels first, or the parcels
// with the amounts they state; a transfer's acquiring leg receives the parcels
// its disposing leg gave up), and fills the calling thread's
// SHARETYPECAPITAL (lines), SHARETYPECAPITALMEMBER (parcels) and
// STC_CURRENCIES (totals per currency), with a trace in GLO::STC_LOG.
#include <cstdint>

namespace tq {

// 0 = the tables hold the statement; 1 = stopped on mismatched transfers
// (message shown, lines and parcels empty). Movements dated on or after
// `fromDate` flag what they touch; `treatAsFullyPaid` takes movements without
// an amount payable as paid up at nominal value; `votingRights` = 1 takes
// SHA.VOTINGRIGHTS, else SHA.RIGHTS; `shareTypeId` non-zero limits to one class.
uint8_t POPULATESHARETYPECAPITAL(int32_t fromDate, int32_t asAtDate, uint8_t treatAsFullyPaid, uint8_t votingRights,
                                 int32_t shareTypeId = 0);

}  // namespace tq
