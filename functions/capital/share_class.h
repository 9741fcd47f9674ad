#pragma once
// What the statement of capital and the allotment lines need of a share class:
// nominal value, currency (blank for pounds sterling), decimal places of the
// amounts per share, read once per class.
#include <cstdint>
#include <string>

#include "runtime/core/decimal.h"

namespace tq::capital {

struct ShareClass {
  int32_t id = 0;
  std::string description;
  rt::Decimal nominal;     // per share
  std::string currency;    // "GBP" written as blank
  int places = 6;          // 2 to 6
  std::string rights, votingRights;
};

// Reads the class into the SHARETYPES buffer (SHARETYPES open on this thread).
ShareClass readShareClass(int32_t shareTypeId);
// The currency of a class as the statement stores it: "GBP" becomes blank.
std::string statementCurrency(const std::string& code);
// Places for amounts per share: 2 to 6 as stored, anything else 6.
int amountPlaces(int stored);

}  // namespace tq::capital
