#pragma once
// The statement-of-capital lists of the returns: the capital list over
// SHARETYPECAPITAL, the allotments list over SHARETYPEALLOTMENTS and the
// allottees list over SHARETYPEALLOTMENTBREAKDOWN of the thread, each read a
// page at a time through the shared paged list; their columns, display
// forms, red cells and totals.
#include <cstdint>
#include <string>

#include "main/common/paged_list.h"
#include "runtime/core/decimal.h"
#include "runtime/ui/types.h"

namespace rt::ui {
class Control;
}

namespace tq::companyforms {

// `nonZeroOnly`: the return of allotment shows only rows with shares.
common::PagedView capitalView(bool nonZeroOnly);
common::PagedView allotmentsView();
// The allottees of the allotment line `allotmentId` (0: none, an empty list).
common::PagedView allotteesView(int32_t allotmentId);

// The columns of each list (a one-character filler column last).
void capitalColumns(rt::ui::Control& list);
void allotmentsColumns(rt::ui::Control& list);
void allotteesColumns(rt::ui::Control& list);

// A number with thousands separated by commas and `places` decimals.
std::string groupedAmount(const rt::Decimal& v, int places);
// The decimal places of a share type's per-share amounts (SHA:ROUNDINGPLACES).
int sharePlaces(int32_t shareTypeId);
// A cell red when its number is not greater than 0.
rt::ui::Cell amountCell(const rt::Decimal& v, int places, bool redWhenNotPositive);

// The totals of the capital list (rows with shares when `nonZeroOnly`).
struct CapitalTotals {
  int32_t rows = 0;
  rt::Decimal shares, aggregate;
};
CapitalTotals capitalTotals(bool nonZeroOnly);
struct AllotmentTotals {
  int32_t rows = 0;
  rt::Decimal shares;
};
AllotmentTotals allotmentTotals();

}  // namespace tq::companyforms
