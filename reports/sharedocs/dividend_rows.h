#pragma once
// The rows of a dividend calculation read back from SORT as numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::sharedocs {

struct DividendRow {
  std::string member;  // SOR:S1
  rt::Decimal holding, net, taxCredit, rate;
  std::string note;    // SOR:S5
  int32_t payDate = 0, registered = 0;
};

// Every row of SORT (open on the calling thread) in member order, or in
// member and payment-date order when `byDate`.
std::vector<DividendRow> readDividendRows(bool byDate = false);

}  // namespace tq::sharedocs
