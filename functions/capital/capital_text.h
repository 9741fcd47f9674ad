#pragma once
// The text forms of share-capital amounts in the returns filed with Companies
// House: plain decimal text without grouping or exponent, a leading zero
// before the point of a value below 1 ("0.01"), trailing zeros dropped.
#include <string>

#include "runtime/core/decimal.h"

namespace tq::capital {

// 1000.00 -> "1000", 12.50 -> "12.5", 0.0100000 -> "0.01", -250 -> "-250".
std::string plainNumber(const rt::Decimal& v);
// An amount per share rounded to 8 significant figures (SIGFIG).
std::string perShareText(const rt::Decimal& v);
// An aggregate nominal value with 6 places, trailing zeros removed.
std::string sixPlaceText(const rt::Decimal& v);
// True when the plain text of an amount per share is longer than the 8
// characters the gateway takes ("1.234567" passes, "1.2345678" does not).
bool tooLongForGateway(const rt::Decimal& v);

}  // namespace tq::capital
