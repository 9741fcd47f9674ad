#pragma once
// The share class form and its statement of capital: what needs no window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tables/member/movements.h"
#include "runtime/core/decimal.h"

namespace tq::share_capital {

inline constexpr const char* kForm42Missing =
    "Please select a Type of Security|for the purposes of Form 42: Acquisition of Securities";
inline constexpr const char* kNominalZero =
    "You have not entered a value in the Nominal Value (per share) box.  Accordingly, the annual return and certain "
    "other reports may show incorrect information.";
inline constexpr const char* kDeleteWarning =
    "WARNING!  Deleting this share type will also delete all share allotments and transfers for this class of "
    "shares.  If you do not wish to delete this share type, click on \"OK\" button below and then click on "
    "\"Cancel\" button on next message box.";
inline constexpr const char* kTypeChanged =
    "The \"Type of Security\" for the purposes of Form 42 has been changed.||Please review any Share Transactions "
    "for this Share Type and complete any additional Form 42 information that may now be required.";
inline constexpr const char* kMarkPaidFirst =
    "This procedure will permanently change the amount payable per|share of all transactions for this class of "
    "shares where the amount|payable/share is zero to the par value.||If the amount paid is nil, this will also be "
    "changed to the full amount|payable, above (ie, marked as fully paid).||NB: The above does not affect share "
    "transfers.";
inline constexpr const char* kMarkPaidWarning =
    "This will permanently change the amount payable per share|and the amount paid per share for the affected "
    "transactions.||This process cannot be reversed.||Are you sure you wish to continue?";
inline constexpr const char* kNothingDone = "Nothing has been done.";
inline constexpr const char* kMarkPaidTitle = "Mark as fully paid at par";

// The Form 42 drop list: what it shows, and the letter stored for each entry.
const std::vector<std::string>& form42Entries();
std::string form42Letter(int entry);  // entry 1-based; "" outside
int form42Entry(std::string_view letter);  // 0 when none

// The places the statement of capital rounds to: the stored places, or 6
// when they lie outside 2 to 6.
int roundingPlacesUsed(int stored);

// True when an amount payable per share rounds to zero (or below) at six places.
bool payableIsZero(const rt::Decimal& payablePerShare);

// The result of "Change Payable/Share for Nil-Paid Entries".
std::string markedPaidMessage(int count);

// The line under the statement list.
std::string decimalsLine(int stored);

// True when the nominal value warning is due: a description and a nominal
// value that reads as zero.
bool nominalValueMissing(std::string_view nominal, std::string_view description);

// The title of the form for a request in force (1 insert, 2 change, 6 view).
std::string shareClassTitle(int request);

// The Form 42 fields of a movement brought into line with a class's new type
// of securities; true when the movement changed.
bool alignForm42(MOVEMENTS_RECORD& m, std::string_view newType);

}  // namespace tq::share_capital
