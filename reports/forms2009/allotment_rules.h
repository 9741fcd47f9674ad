#pragma once
// The shares allotted on the return of allotment SH01: the rows as printed
// (three on the first page, 27 on each continuation page), the non-cash
// consideration of all lines and the identification line of the pages.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::forms2009 {

struct AllotmentLine {
  std::string description, currency, nonCash;
  rt::Decimal shares, nominal, paid, unpaid;
  int places = 2;  // the class's rounding places
};

struct AllotmentRow {
  std::string cls, currency, shares, nominal, paid, unpaid;
};

// The pages in order: the first holds up to 3 rows, each later one up to 27.
// No line: no page.
std::vector<std::vector<AllotmentRow>> allotmentPages(const std::vector<AllotmentLine>& lines);
AllotmentRow allotmentRow(const AllotmentLine& line);

// "Class: text" and a line break for each line with a non-cash consideration.
std::string nonCashConsideration(const std::vector<AllotmentLine>& lines);

// "Form SH01 dated dd/mm/yyyy for ..." (one date) or "Form SH01 from ... to ... for ...".
std::string allotmentIdentification(int32_t from, int32_t to, std::string_view fullName, std::string_view regNo);

}  // namespace tq::forms2009
