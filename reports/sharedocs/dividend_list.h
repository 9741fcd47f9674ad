#pragma once
// Two documents of the dividend in the hand-over globals: the dividend
// schedule (PRINT_DIVIDEND_LIST), one line per member of the calculation with
// totals, and the deeds of waiver (PRINT_DEEDSOFWAIVER), one page per member
// who waives the dividend, worded for the member to sign before a witness.
namespace tq {

void PRINT_DIVIDEND_LIST();
void PRINT_DEEDSOFWAIVER();

}  // namespace tq
