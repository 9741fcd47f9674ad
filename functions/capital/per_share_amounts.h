#pragma once
// Amounts per share of a share movement, as the statement of capital and the
// allotment lines work them out: payable, paid and unpaid per share rounded to
// the class's places and cut to significant figures.
#include "runtime/core/decimal.h"

namespace tq::capital {

struct PerShare {
  rt::Decimal payable, paid, unpaid;
};

// n = the movement's shares (not 0).
PerShare perShare(const rt::Decimal& payableTotal, const rt::Decimal& amountCredited, const rt::Decimal& n, int places);
// The correction of a paid or unpaid amount per share: below 100000000 and
// not whole, rounded again and cut to 7 significant figures.
rt::Decimal corrected(const rt::Decimal& v, int places);
// v cut to `figures` significant figures (through SIGFIG).
rt::Decimal significant(const rt::Decimal& v, int figures);

}  // namespace tq::capital
