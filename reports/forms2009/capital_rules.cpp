/*
 * Formats statement-of-capital figures through runtime pictures and groups capital lines for
 * printing. currencyTotals folds the lines into one total per currency in the order each currency
 * first appears, and totalAggregateText joins those totals into one text. continuationPages splits
 * one currency's lines into 26-row pages, carrying running subtotals from page to page.
 */
#include "reports/forms2009/capital_rules.h"

#include <algorithm>

#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

std::string shareCount(const rt::Decimal& v, int width) { return rt::format(v, "@n-" + std::to_string(width)); }

std::string nominalValue(const rt::Decimal& v, int width) {
  return rt::format(v, "@n-" + std::to_string(width) + ".2");
}

std::string perShareAmount(const rt::Decimal& v, int places, int width) {
  return rt::format(v, "@n-" + std::to_string(width) + "." + std::to_string(places));
}

// Zero prints as blank. Places 0 picks the share-count picture and any other value the two-decimal
// nominal one, both 17 wide.
std::string totalOrBlank(const rt::Decimal& v, int places) {
  if (v.isZero()) return {};
  return places == 0 ? shareCount(v, 17) : nominalValue(v, 17);
}

CapitalRow rowOf(const CapitalLine& line, const RowFormat& f) {
  // Negative format places mean the line's own rounding places: -1 with line.places 4 shows paid
  // and unpaid to 4 decimals.
  const int places = f.places < 0 ? line.places : f.places;
  return {line.description, perShareAmount(line.paid, places, f.perShare),
          perShareAmount(line.unpaid, places, f.perShare), shareCount(line.shares, f.shares),
          nominalValue(line.aggregate, f.aggregate)};
}

std::vector<CapitalPage> continuationPages(const std::vector<CapitalLine>& lines, const RowFormat& f) {
  // An empty input still yields one page with zero subtotals.
  std::vector<CapitalPage> pages(1);
  size_t row = 0;
  rt::Decimal shares, aggregate;
  for (const CapitalLine& line : lines) {
    // The 27th line opens a new page whose row 0 holds the brought-forward subtotals, so 30 lines
    // fill rows 0 to 25 of page one and rows 1 to 4 of page two.
    if (row == 26) {
      pages.back().message = "Subtotals carried forward to next page:";
      pages.back().subtotalShares = shares;
      pages.back().subtotalAggregate = aggregate;
      pages.emplace_back();
      pages.back().rows[0] = {"Subtotals brought forward from previous page:", "", "", shareCount(shares, f.shares),
                              nominalValue(aggregate, f.aggregate)};
      row = 1;
    }
    pages.back().rows[row++] = rowOf(line, f);
    shares = shares + line.shares;
    aggregate = aggregate + line.aggregate;
  }
  pages.back().subtotalShares = shares;
  pages.back().subtotalAggregate = aggregate;
  return pages;
}

std::vector<CurrencyTotal> currencyTotals(const std::vector<CapitalLine>& lines) {
  std::vector<CurrencyTotal> out;
  for (const CapitalLine& line : lines) {
    auto it = std::find_if(out.begin(), out.end(), [&](const CurrencyTotal& t) { return t.currency == line.currency; });
    if (it == out.end()) {
      out.push_back({line.currency, 0, {}, {}});
      it = out.end() - 1;
    }
    ++it->classes;
    it->shares = it->shares + line.shares;
    it->aggregate = it->aggregate + line.aggregate;
  }
  return out;
}

std::string totalAggregateText(const std::vector<CurrencyTotal>& totals) {
  std::string s;
  for (const CurrencyTotal& t : totals) {
    if (!s.empty()) s += " + ";
    const std::string c = rt::clip(t.currency);
    // A blank currency prints as GBP, and the figure is left-aligned and clipped to drop the
    // picture's padding.
    s += (c.empty() ? std::string("GBP") : c) + " " + rt::clip(rt::left(nominalValue(t.aggregate)));
  }
  return s;
}

}  // namespace tq::forms2009
