#pragma once
// The formation agent's price matrix as the instruction forms use it: the
// matrix in force, its ten extras by number, and the VAT rate of a day.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/tables/formation/efprice.h"
#include "runtime/core/decimal.h"

namespace tq::ef {

struct PriceExtra {
  std::string description, url;
  int16_t maxQuantity = 0;
  bool needsContact = false;
  rt::Decimal cost, vatFactor;
  bool offered() const;  // a description and a maximum above 0
  bool checkBox() const { return maxQuantity == 1; }
};

// Extra n (1 to 10) of a matrix record.
PriceExtra extraOf(const EFPRICE_RECORD& matrix, int n);

// Reads matrix `number` into the thread's EFPRICE buffer, else matrix 0.
// False when neither exists (the buffer is then cleared: every price 0).
bool chooseMatrix(int32_t number);

// The rate in force on `day`: the VATRATE row with the latest effective date
// on or before it; none when the table holds no such row or cannot be read.
std::optional<rt::Decimal> vatRateOn(int32_t day);

// A web address that may be handed to the shell: http or https, no blanks
// or control characters.
bool isWebLink(const std::string& address);

}  // namespace tq::ef
