#pragma once
// The statement of capital pages of the annual return and the return of
// allotment: the first page (sterling, two other currencies, totals) and the
// continuation pages of each currency that does not fit there, filled from
// the thread's SHARETYPECAPITAL table.
#include <memory>
#include <string>
#include <vector>

#include "reports/forms2009/capital_rules.h"
#include "reports/forms2009/form_page.h"

namespace tq::forms2009 {

struct StatementWords {
  std::string code;      // "AR01", "SH01"
  std::string title;     // "Annual Return", "Return of allotment of shares"
  std::string version;   // the edition at the foot of the pages
  bool annualReturn = true;  // sections F1 to F3 of part 3; else sections 4 to 6
};

struct StatementFormats {
  RowFormat sterling, firstOther, secondOther, continuation;
  // The "As per continuation sheet(s)" line and the total number of shares.
  int asPerShares = 22, asPerAggregate = 22, totalShares = 22;
  // Decimals of the other currencies' totals of shares.
  int otherTotalSharePlaces = 0;
};

// The rows of SHARETYPECAPITAL in the order of its currency key, each with its
// class's rounding places (2 when the class is not found).
std::vector<CapitalLine> capitalLines();

// "Euro (EUR)": the currency's description and code.
std::string currencyHeading(const std::string& currency);

class CapitalStatement {
 public:
  CapitalStatement(StatementWords words, StatementFormats formats);
  ~CapitalStatement();
  // Prints the first page and the continuation pages of `lines`.
  void print(rr::Report& report, const std::vector<CapitalLine>& lines, const std::string& identification);

  struct Values;

 private:
  StatementWords words_;
  StatementFormats formats_;
  std::unique_ptr<Values> v_;
  rr::Band main_, cont_;
};

}  // namespace tq::forms2009
