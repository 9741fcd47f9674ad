#pragma once
// CALPOP: the calendar window "Select a Date" behind every date field's
// calendar button.
#include <cstdint>

namespace tq {

// Control numbers of the window. The grid is a list of week rows with the
// columns "Sun" to "Sat"; a click on a cell arrives as a new selection of the
// grid whose event text is the column number (1 to 7).
enum CALPOP_CONTROL {
  CALPOP_UP = 1,
  CALPOP_DOWN,
  CALPOP_LEFT,
  CALPOP_RIGHT,
  CALPOP_YEAR,
  CALPOP_TODAY,
  CALPOP_SELECT,
  CALPOP_GRID,
  CALPOP_MONTH,
};

// The key on the grid that acts as "Select" (besides a double click).
constexpr int CALPOP_SELECTKEY = 13;

// `refDate` (0 = today) is shown; it holds the chosen date after "Select",
// otherwise the value it had on entry.
void CALPOP(int32_t& refDate);

}  // namespace tq
