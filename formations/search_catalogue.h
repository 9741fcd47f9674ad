#pragma once
// The company-search catalogue as the order form reads it: the firm's
// currency, the prices of an option in that currency, and an option's
// required fields laid out in the eighteen requirement slots.
#include <array>
#include <cstdint>

#include "formations/ecorp_globals.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq::ecorp {

// Chooses the firm's currency (BWA:QUARLOW_CURRENCYID) into ES_CURRENCY: the
// currency row of that identifier, else the default pounds.
void chooseCurrency();
SearchCurrency defaultCurrency();

struct Prices {
  rt::Decimal net;  // two places
  rt::Decimal vat;  // two places
  rt::Decimal total() const { return net + vat; }
};

// A catalogue price (pounds) in the currency: net times the multiplier, VAT
// times the multiplier and the charge-VAT flag, each rounded to two places.
Prices pricesIn(const SearchCurrency& currency, const rt::Decimal& catalogueNet, const rt::Decimal& catalogueVat);
// The prices of option `optionId` in ES_CURRENCY; 0 and 0 when the option is
// no longer in the catalogue (SRCH_OPTIONS open on the thread).
Prices optionPrices(int32_t optionId);

enum InputType : int16_t { INPUT_TEXT = 0, INPUT_DATE = 1, INPUT_TICK = 2 };

inline constexpr int kSlots = 18;

struct RequirementSlot {
  rt::Text<100> prompt;  // blank: slot not in use
  int16_t typeInput = 0;
  int16_t mustComplete = 0;
  int32_t requiredFieldId = 0;
  rt::Text<100> entry;   // a text answer, or a date's day number as digits
  int16_t tickBox = 0;
  rt::Text<1> asterisk;
  bool inUse() const { return !prompt.blank(); }
};
using RequirementSlots = std::array<RequirementSlot, kSlots>;

// Lays out the required fields of option `optionId` (display order, then
// title) in the slots; answers of slots still in use are kept. SRCH_REQUIRED
// open on the thread.
void layOutRequirements(RequirementSlots& slots, int32_t optionId);
void clearAnswers(RequirementSlots& slots);

// True when the slot has the answer a required slot needs.
bool answered(const RequirementSlot& slot);

}  // namespace tq::ecorp
