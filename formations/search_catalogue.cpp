/*
 * Picks the currency the firm's prices are shown in, converts catalogue prices into it, and fills
 * the fixed requirement slots from an option's required-field rows. chooseCurrency has to run
 * first: it leaves its choice in ES_CURRENCY, and optionPrices reads that global.
 * layOutRequirements fills the slots that answered later checks.
 */
#include "formations/search_catalogue.h"

#include "dictionary/tables/company_search/srch_currency.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/formation/bwa.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace tq::ecorp {

// Used when the firm's currency identifier has no matching row. Its multiplier of 1 and chargeVat
// of 1 leave catalogue prices and VAT as they are.
SearchCurrency defaultCurrency() {
  SearchCurrency c;
  c.id = 0;
  c.description = "* Default Pounds *";
  c.multiplier = 1;
  c.symbol = "GBP";
  c.chargeVat = 1;
  return c;
}

void chooseCurrency() {
  rt::TableUse bwa(BWA);
  rt::TableUse currencies(SRCH_CURRENCY);
  BWA.clear();
  int32_t wanted = 0;
  // Only the first BWA row is read. If there is no row, wanted stays 0.
  if (BWA.set() == rt::kNoError && BWA.next() == rt::kNoError) wanted = BWA.QUARLOW_CURRENCYID;
  SRCH_CURRENCY.clear();
  SRC.ID = wanted;
  // setAt and next land on the first row at or after the wanted ID, so the ID comparison is what
  // rejects a near miss. For example, wanted 7 with only row 9 present falls through to the
  // default.
  if (SRCH_CURRENCY.setAt(SRCH_CURRENCY_RECORD::IDKEY) == rt::kNoError && SRCH_CURRENCY.next() == rt::kNoError &&
      SRC.ID == wanted) {
    SearchCurrency c;
    c.id = SRC.ID;
    c.description = SRC.DESCRIPTION.clip();
    c.multiplier = SRC.MULTIPLIER;
    c.symbol = SRC.CURRENCYSYMBOL;
    c.chargeVat = SRC.CHARGEVAT;
    ES_CURRENCY = c;
    return;
  }
  ES_CURRENCY = defaultCurrency();
}

Prices pricesIn(const SearchCurrency& currency, const rt::Decimal& catalogueNet, const rt::Decimal& catalogueVat) {
  Prices p;
  // Multiplying by chargeVat lets a currency switch VAT off. With net 10.00, VAT 2.00, multiplier
  // 1.2 and chargeVat 0, the result is 12.00 net and 0.00 VAT.
  p.net = (catalogueNet * currency.multiplier).round(2);
  p.vat = (catalogueVat * currency.multiplier * rt::Decimal(currency.chargeVat)).round(2);
  return p;
}

Prices optionPrices(int32_t optionId) {
  SRCH_OPTIONS.clear();
  SRCOPT.ID = optionId;
  // A missing option gives Prices{}, which is zero net and zero VAT.
  if (SRCH_OPTIONS.get(SRCH_OPTIONS_RECORD::IDKEY) != rt::kNoError) return Prices{};
  return pricesIn(ES_CURRENCY, SRCOPT.PRICENET, SRCOPT.PRICEVAT);
}

void clearAnswers(RequirementSlots& slots) {
  for (RequirementSlot& s : slots) {
    s.entry = "";
    s.tickBox = 0;
  }
}

void layOutRequirements(RequirementSlots& slots, int32_t optionId) {
  SRCH_REQUIRED.clear();
  SRCREQ.OPTIONSID = optionId;
  bool more = SRCH_REQUIRED.setAt(SRCH_REQUIRED_RECORD::OPTIONSIDKEY) == rt::kNoError;
  for (RequirementSlot& s : slots) {
    // Once a row fails to match, more stays false for all later slots. With five rows, slots 0 to
    // 4 are filled and slots 5 to 17 are reset.
    more = more && SRCH_REQUIRED.next() == rt::kNoError && SRCREQ.OPTIONSID == optionId;
    if (more) {
      s.prompt = SRCREQ.TITLE;
      s.typeInput = SRCREQ.TYPEINPUT;
      s.mustComplete = SRCREQ.MUSTCOMPLETE;
      s.requiredFieldId = SRCREQ.ID;
    } else {
      // Resetting the slot also blanks its entry and tick box, so only slots that still hold a
      // field keep their answers.
      s = RequirementSlot{};
    }
    s.asterisk = s.mustComplete == 1 ? "*" : "";
  }
}

bool answered(const RequirementSlot& slot) {
  switch (slot.typeInput) {
    case INPUT_TEXT: return !slot.entry.blank();
    // For a date, "0" counts as no answer, because entry holds a day number.
    case INPUT_DATE: return !slot.entry.blank() && slot.entry.clip() != "0";
    case INPUT_TICK: return slot.tickBox != 0;
    // An unknown input type always counts as answered.
    default: return true;
  }
}

}  // namespace tq::ecorp
