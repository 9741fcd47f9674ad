#pragma once
// PRINTREORGANISATIONWIZARD: the calculation of a share reorganisation before
// it is posted, from the wizard's work table REORGANISATION: the exchange, and
// for each member the old holding, the shares reorganised, the remainder, the
// new shares and the remainder's value, with totals and the wizard's note.
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq {

void PRINTREORGANISATIONWIZARD(std::string_view oldShareName, std::string_view newShareName1,
                               std::string_view newShareName2, std::string_view remainderSalePrice,
                               std::string_view forEvery, std::string_view newShares1, std::string_view newShares2,
                               std::string_view reorgDate, std::string_view disposeOfRemainders,
                               std::string_view closingNote);

namespace reorganisation {
// The exchange text printed at the head of every page.
std::string exchangeNote(std::string_view oldShareName, std::string_view newShareName1, std::string_view newShareName2,
                         std::string_view remainderSalePrice, std::string_view forEvery, std::string_view newShares1,
                         std::string_view newShares2, std::string_view reorgDate, std::string_view disposeOfRemainders);
// Price × remainder shares, rounded half away from zero to 2 places.
rt::Decimal remainderValue(const rt::Decimal& price, long long remainder);
}  // namespace reorganisation

}  // namespace tq
