#pragma once
// Rules of the share transaction form that need no window: the sign a
// movement is stored with, the amounts worked out from one another, and the
// other side of a transfer.
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/tables/member/movements.h"
#include "runtime/core/decimal.h"

namespace tq::members {

// The number of shares as stored: a transfer "To" and a purchase of own
// shares (not a reversal) negative, a transfer "From" and a reversal
// positive, any other type as entered.
rt::Decimal storedShares(std::string_view type, std::string_view direction, bool reversal, const rt::Decimal& shown);

// "Payable total" from "Payable per share": |shares x per share|, to 2 places.
rt::Decimal payableTotalOf(const rt::Decimal& shares, const rt::Decimal& perShare);

// "Payable per share" from "Payable total": |total / shares|, to 7 places;
// nothing when the number of shares is 0 (the form keeps 0 and says so).
std::optional<rt::Decimal> payablePerShareOf(const rt::Decimal& shares, const rt::Decimal& total);
inline constexpr const char* kPerShareNotWorkedOutText =
    "The \"Payable per share\" cannot be worked out from the \"Payable total\" while the number of shares is 0, "
    "so it has been left at 0.";

// The other side of the transfer `saved` (as stored, its sign applied) held
// by member `memberFolio`: in the other member's folio, the shares negated,
// linked both ways. `newId` is the identifier of the other side.
MOVEMENTS_RECORD otherSideOf(const MOVEMENTS_RECORD& saved, std::string_view memberFolio, int32_t newId);

// Copies what a change of one side of a transfer carries to the other side
// (the shares negated); class, type, members, nominal value, schedule and
// market values stay.
void carryToOtherSide(const MOVEMENTS_RECORD& saved, MOVEMENTS_RECORD& other);

// The transfer comment: "T/F from <this> to <other id>: <other name>" for
// "To", the reverse for "From".
std::string transferComment(std::string_view direction, std::string_view memberLine, std::string_view otherId,
                            std::string_view otherName);

// Whether two records differ (every field).
bool sameMovement(const MOVEMENTS_RECORD& a, const MOVEMENTS_RECORD& b);

}  // namespace tq::members
