#pragma once
// The statement of capital of the annual return: the share figures as the
// forms print them, the currencies in the order they first occur, and the
// rows of the continuation pages (26 a page, subtotals carried forward).
#include <array>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::forms2009 {

// Commas between groups of three digits, a leading minus; right-aligned in
// `width` characters. Amounts per share show `places` decimals.
std::string shareCount(const rt::Decimal& v, int width = 22);
std::string nominalValue(const rt::Decimal& v, int width = 22);
std::string perShareAmount(const rt::Decimal& v, int places, int width = 20);
// A totals figure: blank when zero.
std::string totalOrBlank(const rt::Decimal& v, int places);

struct CapitalLine {
  std::string currency;  // blank: pound sterling
  std::string description;
  rt::Decimal paid, unpaid, shares, aggregate;
  int places = 2;
};

struct CapitalRow {
  std::string cls, paid, unpaid, shares, aggregate;
};

struct CapitalPage {
  std::array<CapitalRow, 26> rows;
  std::string message;  // "Subtotals carried forward to next page:" or blank
  rt::Decimal subtotalShares, subtotalAggregate;
};

// The widths a table prints its figures in, and the decimals of the amounts
// per share (-1: the class's rounding places).
struct RowFormat {
  int perShare = 20, shares = 22, aggregate = 22;
  int places = -1;
};

CapitalRow rowOf(const CapitalLine& line, const RowFormat& format = {});

// The continuation pages of one currency's lines: when a line would become
// row 27 the page is closed with the carried-forward message, and the next
// page starts with the subtotals brought forward (in the rows' widths).
std::vector<CapitalPage> continuationPages(const std::vector<CapitalLine>& lines, const RowFormat& format = {});

struct CurrencyTotal {
  std::string currency;
  int classes = 0;
  rt::Decimal shares, aggregate;
};
// The currencies in the order they first occur in the lines.
std::vector<CurrencyTotal> currencyTotals(const std::vector<CapitalLine>& lines);
// "GBP 100.00 + USD 2,500.00": the F3 total aggregate nominal value.
std::string totalAggregateText(const std::vector<CurrencyTotal>& totals);

}  // namespace tq::forms2009
