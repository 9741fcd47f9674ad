#pragma once
// The database side of the reorganisation: the holdings at the date into the
// REORGANISATION work table, the old class's totals from the statement of
// capital, and the postings, all of them in one transaction.
#include <cstdint>
#include <string>

#include "main/share_capital/reorganisation_rules.h"

namespace tq::share_capital {

// The column sums of the work table.
struct ReorganisationTotals {
  int32_t old = 0, reorganised = 0, remainder = 0, new1 = 0, new2 = 0;
  int members = 0;
  bool negative = false;
};

// Empties REORGANISATION and fills it with one row per member of the company
// whose registered holding of the old class at the date is not 0 (MEMBERS,
// MOVEMENTS, REORGANISATION open).
ReorganisationTotals fillHoldings(int32_t companyId, int32_t oldClass, int32_t date, int32_t n, int32_t k1,
                                  int32_t k2);
// The sums of the rows now in REORGANISATION.
ReorganisationTotals sumHoldings();

// The old class's paid and unpaid totals and the shares in issue, read from
// SHARETYPECAPITAL; `fault` is the message to show when a line of the class
// has negative shares or no amount payable (the totals are then 0).
struct OldShareTotals {
  rt::Decimal paid, unpaid;
  int32_t inIssue = 0;
  std::string fault;
};
OldShareTotals readOldShareTotals(int32_t oldClass, std::string_view classDescription);

// Writes the postings of every row of REORGANISATION, in the order they were
// stored; all or none. `statusFlag` is the Form 42 status given to postings
// Form 42 applies to. The failure names the member whose posting failed.
struct PostingResult {
  bool ok = false;
  int postings = 0;
  std::string failure;
};
PostingResult postReorganisation(int32_t companyId, int32_t date, const PostingInputs& in, const std::string& comment,
                                 const std::string& statusFlag);

}  // namespace tq::share_capital
