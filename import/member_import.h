#pragma once
// One member row of the persons file ("Member", or "Member" / "Designated
// Member" of an LLP): the membership is found by unique reference or outside
// identifier (in any company), else by person, folio, date entered and joint
// holders in the current company; then topped up, added or deleted. For
// members of companies that are not LLPs the row's ten class balances can be
// posted against the holdings at the balance date.
#include <map>
#include <string>
#include <utility>

#include "import/row_step.h"

namespace imp {

struct Holding {
  int32_t sequence = 0;
  int64_t shares = 0;
};
// (member-company identifier, class description) -> shares held at the balance date.
using HoldingsList = std::map<std::pair<std::string, std::string>, Holding>;

// The holdings of the current company's members at `balanceDate`: members who
// had entered and not yet ceased, movements dated on or before it.
HoldingsList BuildHoldings(int32_t companyId, int32_t balanceDate);

// `holdings` is the list built for the company (only read); balances are
// posted when `postBalances` is set.
void ImportMemberRow(RowStep& step, const HoldingsList& holdings, bool postBalances);

}  // namespace imp
