/*
 * Turns each row the dividend calculation left in SORT into a DividendRow, parsing the text
 * columns as decimals and keeping both dates as day numbers.
 */
#include "reports/sharedocs/dividend_rows.h"

#include "dictionary/tables/work_files/sort.h"

namespace tq::sharedocs {

std::vector<DividendRow> readDividendRows(bool byDate) {
  std::vector<DividendRow> rows;
  // If the key cannot be set, the result is an empty list rather than an error.
  if (SORT.set(byDate ? SOR.S1_DATE_KEY : SOR.S1_A_KEY) != 0) return rows;
  while (SORT.next() == 0) {
    DividendRow r;
    r.member = SOR.S1.clip();
    r.holding = rt::Decimal::fromText(SOR.S2.clip());
    r.net = rt::Decimal::fromText(SOR.S3.clip());
    r.taxCredit = rt::Decimal::fromText(SOR.S4.clip());
    r.note = SOR.S5.clip();
    r.rate = rt::Decimal::fromText(SOR.S6.clip());
    r.payDate = SOR.DATE;
    r.registered = SOR.TODATE;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace tq::sharedocs
