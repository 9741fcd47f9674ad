#pragma once
// The agent's charges for a formation instruction, computed from scratch from
// the price matrix, the instruction, its type of articles, the extras ordered
// and the VAT rate of the day; and the charges stored in the instruction when
// it is submitted.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efprice.h"
#include "runtime/core/decimal.h"

namespace tq::ef {

struct ChargeInputs {
  rt::Decimal articlesMultiplier = 1;  // ARTICLES:MULTIPLIER of the type of articles chosen
  bool suppressDiscount = false;       // ARTICLES:SUPPRESS_DISCOUNT
  bool guarantee = false;              // limited by guarantee (articles type or own-articles box)
  bool sensitiveName = false;          // either proposed name holds a sensitive word
  std::array<int16_t, 10> extras{};    // number of each extra ordered
  int32_t today = 0;
  std::optional<rt::Decimal> vatRate;  // percentage; none when no rate is on file
};

struct Charges {
  rt::Decimal company, vardo, coHouse, stampDuty, discount, seal, disk, registers, certificate, memArts, extras;
  rt::Decimal net, vat, total;
  rt::Decimal vatable;           // the amount VAT is charged on
  rt::Decimal discountVatBasis;  // the discount's share of the VAT-able amount
  std::string currency;          // CSYMBOL
  bool noVatRate = false;        // no VAT rate on file: VAT shown as not known, not as 0
  bool stored = false;           // a submitted instruction: its stored charges are shown
  bool showDiscount() const { return !discount.isZero(); }
};

// The charges of `o` priced with matrix `m`. A submitted instruction
// (EFO:SUBMITTED not 0) shows its stored charges instead.
Charges computeCharges(const EFPRICE_RECORD& m, const ECORPATION_RECORD& o, const ChargeInputs& in);

// What a submission stores in the instruction: the charges, the stored
// totals before the discount, and the extras ordered with their descriptions.
void storeCharges(const Charges& c, const EFPRICE_RECORD& m, const std::array<int16_t, 10>& extras,
                  const std::optional<rt::Decimal>& vatRate, ECORPATION_RECORD& o);

}  // namespace tq::ef
