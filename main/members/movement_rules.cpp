/*
 * Rules on movement records used by the share transaction form and its save. They turn the shown
 * share count into its stored sign, work the payable amounts out from one another, build and
 * update the other side of a transfer, write the transfer comment and compare two records field by
 * field. The other side's member link comes from memberLink in the folio rules, built from the
 * other member's folio and the company.
 */
#include "main/members/movement_rules.h"

#include <cstring>

#include "main/members/folio_rules.h"
#include "runtime/core/text.h"

namespace tq::members {

rt::Decimal storedShares(std::string_view type, std::string_view direction, bool reversal, const rt::Decimal& shown) {
  const std::string t = rt::clip(type);
  // The sign typed on the form is ignored for these two types. For example, 100 or -100 shown on a
  // To transfer are both stored as -100, and the same count on a reversed purchase of own shares
  // is stored as +100.
  if (t == "Transfer") return rt::clip(direction) == "To" ? -shown.abs() : shown.abs();
  if (t == "Purchase Own Shares") return reversal ? shown.abs() : -shown.abs();
  return shown;
}

rt::Decimal payableTotalOf(const rt::Decimal& shares, const rt::Decimal& perShare) {
  // For example, 1000 shares at 0.125 give 125.00. A negative count, as on a To transfer, still
  // gives a positive total.
  return (shares * perShare).abs().round(2);
}

std::optional<rt::Decimal> payablePerShareOf(const rt::Decimal& shares, const rt::Decimal& total) {
  if (shares.isZero()) return std::nullopt;
  // For example, a total of 100 over -300 shares gives 0.3333333.
  return (total / shares).abs().round(7);
}

MOVEMENTS_RECORD otherSideOf(const MOVEMENTS_RECORD& saved, std::string_view memberFolio, int32_t newId) {
  MOVEMENTS_RECORD o = saved;
  o.MEMBE_COMPANYRID = rt::upper(memberLink(saved.OTHER_MEMBERID.view(), saved.COMPANYID));
  o.OTHER_MEMBERID = rt::upper(rt::clip(memberFolio));
  // The other side holds the opposite count, so +50 here is -50 in the other member's folio. Its
  // MATCHINGMOVEMENTID points back to this side, and the caller sets this side's link to newId.
  o.NOSHARES = -saved.NOSHARES.value();
  o.MATCHINGMOVEMENTID = saved.MOVEMENTID;
  o.MOVEMENTID = newId;
  return o;
}

void carryToOtherSide(const MOVEMENTS_RECORD& s, MOVEMENTS_RECORD& o) {
  o.ALLOT_TRANSFER_NUMBER = s.ALLOT_TRANSFER_NUMBER;
  o.DATE = s.DATE;
  o.NOSHARES = -s.NOSHARES.value();
  o.DISTINCTIVE_NUMBERS_FROM = s.DISTINCTIVE_NUMBERS_FROM;
  o.DISTINCTIVE_NUMBERS_TO = s.DISTINCTIVE_NUMBERS_TO;
  o.PAYABLE_PER_SHARE = s.PAYABLE_PER_SHARE;
  o.PAYABLE_TOTAL = s.PAYABLE_TOTAL;
  o.DATE_PAID = s.DATE_PAID;
  o.PAID_REF = s.PAID_REF;
  o.AMOUNT_CREDITED = s.AMOUNT_CREDITED;
  o.COMMENTS = s.COMMENTS;
  o.FORM42APPLIES = s.FORM42APPLIES;
  o.F42_PAYE_OPERATED = s.F42_PAYE_OPERATED;
  o.F42_RESTRICTIONELECTIONS = s.F42_RESTRICTIONELECTIONS;
  o.F42_ERSNIC_PAID_AGREEMENT = s.F42_ERSNIC_PAID_AGREEMENT;
  o.F42_ERSNIC_PAID_ELECTION = s.F42_ERSNIC_PAID_ELECTION;
  o.F42_DATENIC_PAID = s.F42_DATENIC_PAID;
  o.FORM42CONVERSIONFLAG = s.FORM42CONVERSIONFLAG;
  o.F42_NATUREOFREDUCTION = s.F42_NATUREOFREDUCTION;
  o.F42_DATENIC_PAIDBYEMPLOYEE = s.F42_DATENIC_PAIDBYEMPLOYEE;
  o.UNREGISTERED = s.UNREGISTERED;
}

std::string transferComment(std::string_view direction, std::string_view memberLine, std::string_view otherId,
                            std::string_view otherName) {
  const std::string other = rt::clip(otherId) + ": " + rt::clip(otherName);
  if (rt::clip(direction) == "To") return "T/F from " + rt::clip(memberLine) + " to " + other;
  return "T/F from " + other + " to " + rt::clip(memberLine);
}

bool sameMovement(const MOVEMENTS_RECORD& a, const MOVEMENTS_RECORD& b) {
#define TQ_SAME(NAME, ...) &&(a.NAME == b.NAME)
  // TQ_SAME turns each field listed by TQ_MOVEMENTS_FIELDS into another "&& (a.F == b.F)" after
  // "true". Any single difference, the identifier included, makes the records unequal.
  return true TQ_MOVEMENTS_FIELDS(TQ_SAME);
#undef TQ_SAME
}

}  // namespace tq::members
