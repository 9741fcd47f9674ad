/*
 * Holds the arithmetic behind the significant-holdings report: a case- and
 * trailing-space-insensitive member key, an exact threshold test, a rounded percentage, and a
 * date-by-date replay of movements. For each class and member, the replay keeps the closing
 * holding, the day the threshold was first reached, and the highest percentage with its day.
 */
#include "reports/registers/significant_holdings_rules.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace tq::registers {

namespace {

// Uppercases through unsigned char, since std::toupper needs a non-negative value, and drops
// trailing spaces, so "smith01  " and "SMITH01" key the same row.
std::string folded(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

bool reachesThreshold(int64_t holding, int64_t issued, int32_t threshold) {
  // 128-bit products keep holding × 10000 from overflowing. Example: threshold 500, issued 1000
  // and holding 50 give 500000 ≥ 500000, so the threshold is reached. With issued 0, any
  // non-negative holding reaches it.
  return static_cast<__int128>(holding) * 10000 >= static_cast<__int128>(threshold) * issued;
}

rt::Decimal holdingPercent(int64_t holding, int64_t issued) {
  if (issued == 0) return rt::Decimal();
  // Hundredths of a percent: holding × 10000 / issued, halves away from zero.
  __int128 num = static_cast<__int128>(holding) * 10000, den = issued;
  bool negative = (num < 0) != (den < 0);
  if (num < 0) num = -num;
  if (den < 0) den = -den;
  // Adding half the divisor rounds the magnitudes half up: 1 of 3 shares gives (20000+3)/6 = 3333,
  // or 33.33 %, and 2 of 3 gives 6667, or 66.67 %.
  __int128 q = (2 * num + den) / (2 * den);
  if (q > 99999) q = 99999;
  return rt::Decimal::fromUnits(negative ? -q : q, 2);
}

HoldingsResult computeHoldings(const std::vector<HoldingMovement>& movements, int32_t from, int32_t to,
                               int32_t threshold) {
  HoldingsResult result;
  if (to < from) return result;
  using Key = std::tuple<int32_t, std::string>;
  std::map<Key, HoldingRow> rows;

  // Runs over every row, not only those that moved that day, because a change in a class's issued
  // total changes every member's percentage.
  auto assess = [&](int32_t day) {
    for (auto& [key, row] : rows) {
      const int64_t issued = result.issued[row.shareTypeId];
      if (reachesThreshold(row.holding, issued, threshold)) {
        if (row.significantOn == 0) row.significantOn = day;
      } else if (day < from) {
        row.significantOn = 0;
      }
      rt::Decimal p = holdingPercent(row.holding, issued);
      if (p > row.maxPercent) {
        row.maxPercent = p;
        row.maxOn = day;
      } else if (p < row.maxPercent && day < from) {
        row.maxPercent = p;
        row.maxOn = p.sign() <= 0 ? 0 : day;
      }
    }
  };

  bool any = false;
  int32_t previous = 0;
  for (const HoldingMovement& m : movements) {
    if (m.unregistered || m.date > to) continue;
    // Holdings are assessed once per distinct date, after all of that date's movements, so a
    // same-day transfer in and out leaves no passing peak.
    if (any && m.date != previous) assess(previous);
    result.issued[m.shareTypeId] += m.shares;
    // try_emplace keeps the first spelling of the member seen for a row.
    auto [at, created] = rows.try_emplace(Key{m.shareTypeId, folded(m.member)});
    HoldingRow& row = at->second;
    if (created) {
      row.shareTypeId = m.shareTypeId;
      row.member = m.member;
    }
    row.holding += m.shares;
    previous = m.date;
    any = true;
    ++result.counted;
  }
  if (any) assess(previous);
  for (auto& [key, row] : rows) result.rows.push_back(std::move(row));
  return result;
}

}  // namespace tq::registers
