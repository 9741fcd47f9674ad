#pragma once
// The rules of the earlier instruction form (instructions made before
// October 2009) that need no window: the choice of memorandum and articles
// with what it shows, the warning of shares beyond the authorised capital,
// and the charges priced item by item with the VAT amounts of the price
// matrix. Its steps are the shared step rules with StepInput::earlier set.
#include <array>
#include <cstdint>
#include <string>

#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efprice.h"
#include "formations/instructions/updatecompany_rules.h"
#include "runtime/core/decimal.h"

namespace tq::ef {

// The choice of memorandum and articles a stored instruction opens with: "3"
// its own memorandum and articles, "2" the standard ones with its own objects
// clause, "1" the standard ones.
std::string earlierArticlesOption(const ECORPATION_RECORD& o);

// What the choice shows. "Own Mem && Arts" is offered only for the client
// as subscriber (type 3); "Own Objects" only while the standard articles
// allow an objects clause. `option` is the choice after both rules.
struct EarlierArticlesLayout {
  std::string option;
  bool ownMemArtsOffered = false, ownObjectsOffered = false;
  bool standardArticles = false, ownArticles = false;  // the articles groups shown
  bool standardObjects = false, ownObjects = false;    // the objects groups shown
  bool objectsList = false;                            // the objects list, its label and "View Objects"
  bool guarantee = false;                              // "Guarantee" and the share-class option shown
};
EarlierArticlesLayout earlierArticlesLayout(const std::string& option, int16_t subscriberType, bool objectsAllowed);

// The choice written into the record in memory: the own memorandum and
// articles flag, the document names the choice does not use blanked, and for
// standard articles the guarantee, section 30 and share-class boxes cleared.
void applyEarlierArticlesOption(ECORPATION_RECORD& o, const std::string& option);

// "WARNING! Number of shares to be issued exceeds authorised share capital"
// when the shares subscribed pass those authorised (ordinary shares unless
// the company is limited by guarantee; "B" shares with "A" and "B" articles);
// otherwise "".
std::string shareWarning(const ECORPATION_RECORD& o, const OfficerCounts& c, bool guarantee, bool abShares);

struct EarlierChargeInputs {
  rt::Decimal articlesMultiplier;    // ARTICLES:MULTIPLIER; 0 when the type was not found
  bool suppressDiscount = false;     // ARTICLES:SUPPRESS_DISCOUNT
  bool guarantee = false;            // limited by guarantee
  bool sensitiveName = false;        // either proposed name holds a sensitive word
  std::array<int16_t, 10> extras{};  // number of each extra ordered
  int32_t today = 0;
};

// The charges as the earlier form shows them. The VAT is the sum of the
// matrix's VAT amounts for what is ordered, each multiplied as its price is;
// no VAT rate is read.
struct EarlierCharges {
  rt::Decimal company, coHouse, stampDuty, discount, seal, disk, registers, certificate, memArts, vardo;
  rt::Decimal extras, extrasVat;  // TOTNETEXTRAS, TOTVATEXTRAS
  rt::Decimal net, vat, total;
  std::string currency;           // CSYMBOL
  bool stored = false;            // a submitted instruction: its stored charges
  bool showDiscount() const { return !discount.isZero(); }
};
EarlierCharges earlierCharges(const EFPRICE_RECORD& m, const ECORPATION_RECORD& o, const EarlierChargeInputs& in);

}  // namespace tq::ef
