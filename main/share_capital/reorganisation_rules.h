#pragma once
// The share reorganisation: for every n shares of the old class held at a
// date, k1 shares of new class 1 and k2 of new class 2; the remainder that
// does not divide by n is kept or redeemed. The amounts paid and unpaid on
// the old shares are carried to the new classes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::share_capital {

inline constexpr const char* kNegativeHoldingsWarning = "WARNING: Members with negative holdings - cannot proceed";

// What one holding h becomes.
struct ReorganisedHolding {
  int32_t reorganised = 0;  // minus the old shares exchanged (positive for a negative holding)
  int32_t remainder = 0;    // 0 to n-1; 0 for a negative holding
  int32_t new1 = 0, new2 = 0;
  bool negative = false;
};
ReorganisedHolding reorganiseHolding(int32_t h, int32_t n, int32_t k1, int32_t k2);

// A total pro-rated to the shares reorganised: total × reorganised ÷ inIssue,
// rounded to 0.01 half away from zero.
rt::Decimal proRate(const rt::Decimal& total, int32_t reorganised, int32_t inIssue);

// The paid and unpaid parts of each new class.
struct Allocation {
  rt::Decimal paid1, unpaid1, paid2, unpaid2;
};
// What "Calculate" leaves in the allocation: one class in use takes both
// totals; with both in use the user's amounts stay unless one of them equals
// the whole total, which resets that pair to 0.
Allocation allocate(const rt::Decimal& paid, const rt::Decimal& unpaid, int32_t totalNew1, int32_t totalNew2,
                    Allocation entered);

// The inputs that decide whether "Report" and "Proceed" are enabled.
struct ProceedInputs {
  int32_t n = 0, k1 = 0, k2 = 0;
  bool oldChosen = false, class1Chosen = false, class2Chosen = false;
  rt::Decimal oldPaid, oldUnpaid;
  Allocation allocation;
  bool negative = false;
  int rows = 0;
};
bool proceedEnabled(const ProceedInputs& in);

// "1 Ordinary -> 3 A Ordinary & 4 B Ordinary", 150 characters at most.
std::string standardComment(int32_t n, std::string_view oldClass, int32_t k1, std::string_view class1, int32_t k2,
                            std::string_view class2, int32_t totalNew1, int32_t totalNew2);

// One posting of a member: class, shares and amounts.
struct Posting {
  int32_t shareTypeId = 0;
  int32_t shares = 0;
  rt::Decimal payablePerShare, payableTotal, credited;
  bool paidOnDate = false;  // MOV:DATE_PAID is the reorganisation date
  bool redemption = false;  // its comment takes the "Remainders redeemed re: " prefix
};
struct PostingInputs {
  int32_t oldClass = 0, class1 = 0, class2 = 0;
  int32_t totalNew1 = 0, totalNew2 = 0;
  Allocation allocation;
  bool redeem = false;
  rt::Decimal redemptionPrice;
};
std::vector<Posting> postingsFor(const ReorganisedHolding& row, const PostingInputs& in);

// The two messages of a fault in the old class's statement of capital.
std::string negativeSharesMessage(std::string_view classDescription);
std::string noPayableMessage(std::string_view classDescription);

// The summary texts shown after "Calculate" (the second part also goes to the print-out).
std::string summaryFirstPart(std::string_view oldClass, int32_t date);
std::string summarySecondPart(std::string_view oldClass, int32_t date, int32_t inIssue, const rt::Decimal& paid,
                              const rt::Decimal& unpaid, int32_t totalReorganised, int32_t totalRemainder,
                              const rt::Decimal& paidProRated, const rt::Decimal& unpaidProRated, bool twoClasses);

// The prompt beside the redemption amount.
std::string remainderPrompt(bool redeem);

}  // namespace tq::share_capital
