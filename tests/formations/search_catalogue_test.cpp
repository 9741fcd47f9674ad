// The search catalogue: the firm's currency, prices in it, and an option's
// required fields in the eighteen slots.
#include "dictionary/tables/company_search/srch_currency.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/formation/bwa.h"
#include "formations/search_catalogue.h"
#include "formations_fixture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace {

using rt::Decimal;
using namespace tq::ecorp;

class Catalogue : public FormationsTest {};

// The multiplier is given as decimal text; a nonzero vat flag charges VAT in that currency.
void addCurrency(int32_t id, const char* description, const char* symbol, const char* multiplier, int16_t vat) {
  rt::TableUse use(SRCH_CURRENCY);
  SRCH_CURRENCY.clear();
  SRC.ID = id;
  SRC.DESCRIPTION = description;
  SRC.CURRENCYSYMBOL = symbol;
  SRC.MULTIPLIER = Decimal::fromText(multiplier);
  SRC.CHARGEVAT = vat;
  ASSERT_EQ(SRCH_CURRENCY.add(), 0);
}

void addOption(int32_t id, const char* net, const char* vat) {
  rt::TableUse use(SRCH_OPTIONS);
  SRCH_OPTIONS.clear();
  SRCOPT.ID = id;
  SRCOPT.TITLE = "Option " + std::to_string(id);
  SRCOPT.PRICENET = Decimal::fromText(net);
  SRCOPT.PRICEVAT = Decimal::fromText(vat);
  ASSERT_EQ(SRCH_OPTIONS.add(), 0);
}

void addRequirement(int32_t id, int32_t option, const std::string& order, const std::string& title,
                    int16_t must = 0, int16_t type = 0) {
  rt::TableUse use(SRCH_REQUIRED);
  SRCH_REQUIRED.clear();
  SRCREQ.ID = id;
  SRCREQ.OPTIONSID = option;
  SRCREQ.DISPLAYORDER = order;
  SRCREQ.TITLE = title;
  SRCREQ.MUSTCOMPLETE = must;
  SRCREQ.TYPEINPUT = type;
  ASSERT_EQ(SRCH_REQUIRED.add(), 0);
}

TEST_F(Catalogue, TheFirmsCurrencyGivesThePrices) {
  addCurrency(2, "Euro", "EUR", "1.5", 1);
  addCurrency(3, "Offshore", "USD", "2", 0);
  // Option 10 costs 10.00 net and 2.000 VAT before conversion.
  addOption(10, "10.00", "2.000");
  struct Case {
    int32_t firmCurrency;
    const char *description, *symbol, *net, *vat;
  } cases[] = {
      {0, "* Default Pounds *", "GBP", "10.00", "2.00"},
      {1, "* Default Pounds *", "GBP", "10.00", "2.00"},  // no row 1: the default
      {2, "Euro", "EUR", "15.00", "3.00"},
      {3, "Offshore", "USD", "20.00", "0.00"},            // no VAT charged
  };
  addFirm("Firm", "AB1");
  rt::TableUse options(SRCH_OPTIONS);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firmCurrency);
    {
      // Changed in its own block so the firm table is released before chooseCurrency reads it.
      rt::TableUse use(BWA);
      BWA.clear();
      BWA.set();
      ASSERT_EQ(BWA.next(), 0);
      BWA.QUARLOW_CURRENCYID = c.firmCurrency;
      ASSERT_EQ(BWA.put(), 0);
    }
    // Fills ES_CURRENCY from the firm's currency id; ids 0 and 1 have no row and give the default
    // pounds.
    chooseCurrency();
    EXPECT_EQ(ES_CURRENCY.description.clip(), c.description);
    EXPECT_EQ(ES_CURRENCY.symbol.clip(), c.symbol);
    Prices p = optionPrices(10);
    EXPECT_EQ(p.net.toString(2), c.net);
    EXPECT_EQ(p.vat.toString(2), c.vat);
  }
  // An option withdrawn from the catalogue.
  EXPECT_EQ(optionPrices(99).net.toString(2), "0.00");
  EXPECT_EQ(optionPrices(99).vat.toString(2), "0.00");
}

TEST_F(Catalogue, ProductsAreRoundedHalfUpToTwoPlaces) {
  SearchCurrency c = defaultCurrency();
  c.multiplier = Decimal::fromText("1.3333");
  Prices p = pricesIn(c, Decimal::fromText("0.15"), Decimal::fromText("0.015"));
  // Only the two-place rounding half up explains the net: 0.15 × 1.3333 = 0.199995, which becomes
  // 0.20.
  EXPECT_EQ(p.net.toString(2), "0.20");  // 0.199995
  EXPECT_EQ(p.vat.toString(2), "0.02");  // 0.0199995
  EXPECT_EQ(p.total().toString(2), "0.22");
}

TEST_F(Catalogue, RequirementsFillTheSlotsInDisplayThenTitleOrder) {
  addRequirement(1, 7, "2", "Beta", 1, 1);
  // Option 7 sorts by display order, "1" before "2", and equal orders by title, giving Zulu,
  // Alpha, Beta.
  addRequirement(2, 7, "1", "Zulu");
  addRequirement(3, 7, "2", "Alpha", 0, 2);
  // Option 8 has 20 rows with orders x10 to x29, whose text order matches their numbers; only 18
  // slots exist, so Row 18 and Row 19 get none.
  for (int i = 0; i < 20; ++i) addRequirement(100 + i, 8, "x" + std::to_string(10 + i), "Row " + std::to_string(i));
  rt::TableUse use(SRCH_REQUIRED);
  RequirementSlots slots{};
  // Slot 0 stays in use under the new layout, so its typed answer is kept.
  slots[0].entry = "kept";
  layOutRequirements(slots, 7);
  EXPECT_EQ(slots[0].prompt.clip(), "Zulu");
  EXPECT_EQ(slots[1].prompt.clip(), "Alpha");
  EXPECT_EQ(slots[2].prompt.clip(), "Beta");
  EXPECT_EQ(slots[2].asterisk.clip(), "*");
  // Beta was added with MUSTCOMPLETE 1, which gives the asterisk, and TYPEINPUT 1, which reads
  // back as INPUT_DATE.
  EXPECT_EQ(slots[2].typeInput, INPUT_DATE);
  EXPECT_EQ(slots[0].entry.clip(), "kept");  // answers of slots in use stay
  EXPECT_FALSE(slots[3].inUse());

  layOutRequirements(slots, 8);
  EXPECT_EQ(slots[17].prompt.clip(), "Row 17");
  EXPECT_EQ(slots[17].requiredFieldId, 117);

  // Option 9 has no requirements, so every slot is emptied.
  layOutRequirements(slots, 9);  // no rows
  for (const RequirementSlot& s : slots) EXPECT_FALSE(s.inUse());
}

TEST_F(Catalogue, ARequiredSlotIsAnsweredOnlyByAValue) {
  RequirementSlot text, date, tick, other;
  text.typeInput = INPUT_TEXT;
  date.typeInput = INPUT_DATE;
  tick.typeInput = INPUT_TICK;
  other.typeInput = 7;
  EXPECT_FALSE(answered(text));
  EXPECT_FALSE(answered(date));
  // A date entry of "0" counts as empty; any other day number, such as "76000", counts as
  // answered.
  date.entry = "0";
  EXPECT_FALSE(answered(date));
  date.entry = "76000";
  EXPECT_TRUE(answered(date));
  EXPECT_FALSE(answered(tick));
  tick.tickBox = 1;
  EXPECT_TRUE(answered(tick));
  // A type outside text, date and tick counts as answered even with nothing entered.
  EXPECT_TRUE(answered(other));
}

}  // namespace
