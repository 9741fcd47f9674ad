#pragma once
// The member's holdings on the "Share Transactions" tab: the totals of one
// member's movements, all of them or those dated up to an as-at date, per
// kind of transaction and per share class, and the list of the movements a
// page at a time. Nothing is stored: every figure is summed from MOVEMENTS.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "main/common/paged_list.h"
#include "runtime/core/decimal.h"

namespace tq::members {

struct HoldingTotals {
  rt::Decimal allotted, netTransfers, reorganisation, purchaseOwnShares, balancesBroughtForward, otherEntries;
  rt::Decimal registered;  // "Total Shares Issued": unregistered transfers left out
  std::vector<std::pair<std::string, rt::Decimal>> byClass;  // by description, registered movements only
  int form42Pending = 0;   // registered movements whose Form 42 information is not accepted
  long movements = 0;      // rows of the selection
};

// One movement of the selection: its type, shares, flags and class description.
struct HoldingMovement {
  std::string type;
  rt::Decimal shares;
  bool unregistered = false;
  std::string form42State;
  std::string classDescription;
};
void addMovement(HoldingTotals& t, const HoldingMovement& m);
// Sorts the class lines by description (after the last addMovement).
void finishTotals(HoldingTotals& t);

// The six transaction-type lines in their order, with their totals.
std::vector<std::pair<std::string, rt::Decimal>> transactionTypeLines(const HoldingTotals& t);

// The totals of the member whose link is `memberLink` (MOVEMENTS and
// SHARETYPES open): every movement when `showAll`, else those dated on or
// before `asAt`. `readError` is set to the code of a read that failed.
HoldingTotals memberHoldings(const std::string& memberLink, bool showAll, int32_t asAt, int* readError = nullptr);

// The orders of the list: by share description (the opening order), by date
// and by reference.
enum class HoldingsOrder { ShareDescription, Date, Reference };

// The paged view of the member's movements in one order (MOVEMENTS and
// SHARETYPES open). The row's cells: Form 42 icon, share description, date,
// reference, type, shares, payable per share, payable total, date paid,
// payment reference, amount paid, numbered from, numbered to.
common::PagedView holdingsView(const std::string& memberLink, bool showAll, int32_t asAt, HoldingsOrder order);

// The icon of a row (1 grey square, 2 green plus, 3 red minus, 0 none).
int form42Icon(std::string_view state, uint8_t applies, uint8_t unregistered);

}  // namespace tq::members
