/*
 * Works out the amounts per share from a movement's totals and applies the significant-figure cuts
 * both steps use. significant() goes through the SIGFIG text and reads the result back as a
 * Decimal.
 */
#include "functions/capital/per_share_amounts.h"

#include "functions/text/SIGFIG.h"

namespace tq::capital {

rt::Decimal significant(const rt::Decimal& v, int figures) {
  return rt::Decimal::fromText(SIGFIG(v.toString(), figures));
}

// For total 100, credited 40, n = -30 and 6 places: payable is |100/-30| = 3.333333, paid is
// 1.333333, and unpaid is 60/30 = 2. Unpaid divides by |n|, so a removal does not flip its sign.
// Only an overpayment makes it negative, and then it becomes 0.
PerShare perShare(const rt::Decimal& payableTotal, const rt::Decimal& amountCredited, const rt::Decimal& n, int places) {
  PerShare a;
  a.payable = (payableTotal / n).abs().round(places);
  a.paid = significant((amountCredited / n).abs().round(places), 8);
  a.unpaid = significant(((payableTotal - amountCredited) / n.abs()).round(places), 8);
  if (a.unpaid.sign() < 0) a.unpaid = rt::Decimal(0);
  return a;
}

rt::Decimal corrected(const rt::Decimal& v, int places) {
  // Example: 12.345678 at 6 places stays 12.345678 after rounding, then 7 significant figures give
  // 12.34568. Whole values and values of 100000000 or more come back unchanged.
  if (v < rt::Decimal(100000000) && v != v.truncate(0)) return significant(v.round(places), 7);
  return v;
}

}  // namespace tq::capital
