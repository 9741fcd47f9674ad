#pragma once
// The significant-holdings computation on plain values: members' holdings per
// share class replayed date by date from the register of share movements, the
// date a holding first reached a threshold of the shares in issue, and the
// highest percentage held in a period. Exact integer arithmetic throughout;
// percentages are rounded only when stored.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::registers {

// One movement, in the order the register keeps them (date, allotment or
// transfer number, member).
struct HoldingMovement {
  int32_t date = 0;
  int32_t shareTypeId = 0;
  std::string member;  // member-company identifier
  int64_t shares = 0;  // signed
  bool unregistered = false;
};

struct HoldingRow {
  int32_t shareTypeId = 0;
  std::string member;
  int64_t holding = 0;
  int32_t significantOn = 0;  // 0: not significant
  rt::Decimal maxPercent;     // 2 places
  int32_t maxOn = 0;
};

struct HoldingsResult {
  std::map<int32_t, int64_t> issued;  // per class: the running total of its counted movements
  std::vector<HoldingRow> rows;       // by class, then member (case ignored)
  long counted = 0;                   // movements applied
};

// True when `holding` reaches `threshold` hundredths of a percent of `issued`:
// holding × 10000 ≥ threshold × issued, on integers.
bool reachesThreshold(int64_t holding, int64_t issued, int32_t threshold);
// holding × 100 / issued rounded half away from zero to 2 places, capped at
// ±999.99 (the stored width); 0 when nothing is in issue.
rt::Decimal holdingPercent(int64_t holding, int64_t issued);

// Replays `movements` (already in register order; unregistered ones and those
// after `to` are passed over) and assesses every holding at the end of each
// date. An inverted period gives an empty result.
HoldingsResult computeHoldings(const std::vector<HoldingMovement>& movements, int32_t from, int32_t to,
                               int32_t threshold);

}  // namespace tq::registers
