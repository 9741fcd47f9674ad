#pragma once
// "Annual Return Information": the window in which the user prepares the
// printed annual return of the current company. Leaves every choice in the
// annual-return hand-over values (ARCANCEL "Y" when the user left) and
// returns the treat-as-fully-paid choice.
#include <cstdint>

namespace tq {

uint8_t AnnualReturnInformation();

}  // namespace tq
