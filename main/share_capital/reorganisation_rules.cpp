/*
 * Works out a share reorganisation from plain values, touching no tables. reorganiseHolding splits
 * one holding into the old shares exchanged, the remainder and the new shares of each class.
 * proRate and allocate carry the old class's paid and unpaid totals to the new classes, and
 * proceedEnabled decides whether those figures let the postings go ahead. postingsFor turns one
 * member's split and the allocation into postings. The remaining functions build the comment,
 * fault, summary and prompt texts shown around these figures.
 */
#include "main/share_capital/reorganisation_rules.h"

#include "runtime/core/picture.h"

namespace tq::share_capital {

namespace {

// Only the space character is trimmed. A string that is empty or all spaces gives an empty string,
// because find_last_not_of then returns npos.
std::string withoutTrailingSpaces(std::string_view s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// Formats with the runtime picture, then drops the leading padding it leaves. A result that is
// only padding becomes an empty string.
std::string moneyText(const rt::Decimal& d) {
  std::string s = rt::format(d, "@n-15.2");
  std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

std::string reorganisationDate(int32_t date) { return rt::format(date, "@d06b"); }

const rt::Decimal kZero(0);

}  // namespace

// Example: h=7, n=3, k1=2, k2=1 gives units 2, new1 4, new2 2, remainder 1 and reorganised 1-7=-6.
// For h=-7 the division truncates to units -2, the clamps make new1 and new2 0, remainder is 0 and
// reorganised is +7. If n is 0 or less, every field keeps its zero default.
ReorganisedHolding reorganiseHolding(int32_t h, int32_t n, int32_t k1, int32_t k2) {
  ReorganisedHolding r;
  if (n <= 0) return r;
  const int32_t units = h / n;  // towards zero
  r.new1 = std::max<int64_t>(0, int64_t(units) * k1);
  r.new2 = std::max<int64_t>(0, int64_t(units) * k2);
  // For a non-negative h this is always in 0..n-1.
  r.remainder = h < 0 ? 0 : h % n;
  // This equals -(units×n), so the old shares given up are posted as a negative count.
  r.reorganised = r.remainder - h;
  r.negative = h < 0;
  return r;
}

// With inIssue 0 the total comes back unchanged and unrounded. Example: total 1000.00, reorganised
// 6, inIssue 7 gives 857.142857… and rounds to 857.14. The caller passes the count exchanged as a
// positive number.
rt::Decimal proRate(const rt::Decimal& total, int32_t reorganised, int32_t inIssue) {
  if (inIssue == 0) return total;
  return (total * rt::Decimal(reorganised) / rt::Decimal(inIssue)).round(2);
}

Allocation allocate(const rt::Decimal& paid, const rt::Decimal& unpaid, int32_t totalNew1, int32_t totalNew2,
                    Allocation entered) {
  // When class 1 has no new shares, class 2 takes both totals, even if class 2 has none as well.
  // Otherwise class 2 is the empty one and class 1 takes everything.
  if (totalNew1 < 1 || totalNew2 < 1) {
    if (totalNew1 < 1) return {kZero, kZero, paid, unpaid};
    return {paid, unpaid, kZero, kZero};
  }
  Allocation a = entered;
  // Example: paid 100.00 with the user's paid1 at 100.00 clears paid1 and paid2 both, so a whole
  // total typed into one class is never kept as the split. The unpaid pair is checked on its own.
  if (a.paid1 == paid || a.paid2 == paid) a.paid1 = a.paid2 = kZero;
  if (a.unpaid1 == unpaid || a.unpaid2 == unpaid) a.unpaid1 = a.unpaid2 = kZero;
  return a;
}

// The checks run in order, and each one alone can disable the buttons. They require: a ratio and
// an old class; a non-zero paid or unpaid total; paid and unpaid both fully allocated; every class
// in use having a non-zero share of each non-zero total; at least one class in use; a chosen class
// for every non-zero ratio; no negative holding; and a non-empty list.
bool proceedEnabled(const ProceedInputs& in) {
  if (in.n < 1 || !in.oldChosen) return false;
  if (in.oldPaid == kZero && in.oldUnpaid == kZero) return false;
  const Allocation& a = in.allocation;
  if (in.oldPaid - (a.paid1 + a.paid2) != kZero) return false;
  if (in.oldUnpaid - (a.unpaid1 + a.unpaid2) != kZero) return false;
  // A class is in use only when its ratio is non-zero and a class has been picked for it.
  const bool use1 = in.k1 != 0 && in.class1Chosen, use2 = in.k2 != 0 && in.class2Chosen;
  if (use1 && ((a.paid1 == kZero && in.oldPaid > kZero) || (a.unpaid1 == kZero && in.oldUnpaid > kZero)))
    return false;
  if (use2 && ((a.paid2 == kZero && in.oldPaid > kZero) || (a.unpaid2 == kZero && in.oldUnpaid > kZero)))
    return false;
  if (!use1 && !use2) return false;
  if ((in.k1 != 0 && !in.class1Chosen) || (in.k2 != 0 && !in.class2Chosen)) return false;
  if (in.negative || in.rows == 0) return false;
  return true;
}

// A class with no new shares in total is left out, and " &" joins the two only when both have
// shares. The result is cut to 150 characters.
std::string standardComment(int32_t n, std::string_view oldClass, int32_t k1, std::string_view class1, int32_t k2,
                            std::string_view class2, int32_t totalNew1, int32_t totalNew2) {
  std::string c = std::to_string(n) + " " + withoutTrailingSpaces(oldClass) + " ->";
  if (totalNew1 != 0) {
    c += " " + std::to_string(k1) + " " + withoutTrailingSpaces(class1);
    if (totalNew2 != 0) c += " &";
  }
  if (totalNew2 != 0) c += " " + std::to_string(k2) + " " + withoutTrailingSpaces(class2);
  if (c.size() > 150) c.resize(150);
  return c;
}

// Postings come in a fixed order. First is the negative old-class entry, with no amounts and not
// paid on the date. Then come the class 1 and class 2 entries, then the redemption. Each entry is
// skipped when its count is 0.
std::vector<Posting> postingsFor(const ReorganisedHolding& row, const PostingInputs& in) {
  std::vector<Posting> out;
  if (row.reorganised != 0) out.push_back({in.oldClass, row.reorganised, kZero, kZero, kZero, false, false});
  auto newClass = [&](int32_t shares, int32_t cls, const rt::Decimal& paid, const rt::Decimal& unpaid,
                      int32_t total) {
    if (shares == 0) return;
    Posting p{cls, shares, kZero, kZero, kZero, true, false};
    if (total != 0) {
      // Example: paid1 600, unpaid1 200, totalNew1 400 and 4 shares give 2.0000000 payable per
      // share, a payable total of 8.00 and 6.00 credited. When the class total is 0, all three
      // amounts stay zero.
      p.payablePerShare = ((paid + unpaid) / rt::Decimal(total)).round(7);
      p.payableTotal = (p.payablePerShare * rt::Decimal(shares)).round(2);
      p.credited = (rt::Decimal(shares) * paid / rt::Decimal(total)).round(2);
    }
    out.push_back(p);
  };
  newClass(row.new1, in.class1, in.allocation.paid1, in.allocation.unpaid1, in.totalNew1);
  newClass(row.new2, in.class2, in.allocation.paid2, in.allocation.unpaid2, in.totalNew2);
  // Remainders are removed only when redeeming. A negative count is posted in the old class, with
  // both payable and credited set to price×remainder. Example: price 1.50 and remainder 1 gives
  // 1.50.
  if (in.redeem && row.remainder != 0) {
    rt::Decimal total = (in.redemptionPrice * rt::Decimal(row.remainder)).round(2);
    out.push_back({in.oldClass, -row.remainder, in.redemptionPrice, total, total, true, true});
  }
  return out;
}

namespace {
// `second` holds the line that differs between the two faults. It is placed after the class name,
// and the class name appears again in the instructions.
std::string statementFault(std::string_view cls, const char* second) {
  const std::string c = withoutTrailingSpaces(cls);
  return "One or more entries in the \"Statement of Capital\" for " + c + second +
         "|cannot be completed without first correcting this problem.||For details, you should:|- exit this "
         "wizard|- select \"Share Types\" tab|- double-click " +
         c + "|- select \"Issued Shares (Statement of Capital)\" tab";
}
}  // namespace

std::string negativeSharesMessage(std::string_view cls) {
  return statementFault(cls, "|has a negative number of shares, and the Reorganisation Wizard");
}

std::string noPayableMessage(std::string_view cls) {
  return statementFault(cls, "|does not have a \"payable/share\" value, and the Reorganisation Wizard");
}

// Lines are separated with "\r\n", and the date uses the same picture as the rest of the wizard.
std::string summaryFirstPart(std::string_view oldClass, int32_t date) {
  return "This wizard sums the total amounts paid/unpaid on the existing " + withoutTrailingSpaces(oldClass) + "\r\nas at " +
         reorganisationDate(date) +
         ". The totals are then allocated to the new shareholdings\r\non an average basis. If you wish to allocate "
         "amounts paid/unpaid differentially, then you should\r\nnot use this wizard, and should enter manual "
         "reorganisation entries as appropriate.\r\n\r\n";
}

// The pro-rated paragraph appears only when some shares remain. totalReorganised is negative, so
// it is negated to give the count exchanged.
std::string summarySecondPart(std::string_view oldClass, int32_t date, int32_t inIssue, const rt::Decimal& paid,
                              const rt::Decimal& unpaid, int32_t totalReorganised, int32_t totalRemainder,
                              const rt::Decimal& paidProRated, const rt::Decimal& unpaidProRated, bool twoClasses) {
  std::string s = "A total of " + std::to_string(inIssue) + " shares of " + withoutTrailingSpaces(oldClass) + "\r\nare in issue as at " +
                  reorganisationDate(date) + ".\r\n\r\nTotal paid = " + moneyText(paid) + "\r\nTotal unpaid = " + moneyText(unpaid);
  if (totalRemainder != 0)
    s += "\r\n\r\nThere are " + std::to_string(-totalReorganised) + " shares to be reorganised,\r\nleaving " +
         std::to_string(totalRemainder) +
         " shares remaining or redeemed.\r\n\r\nThe above amounts paid/unpaid have been pro-rated as "
         "follows:\r\nPro-rata paid = " +
         moneyText(paidProRated) + "\r\nTotal unpaid = " + moneyText(unpaidProRated);
  if (twoClasses)
    s += "\r\n\r\nAs there are 2 classes of new shares, you need to allocate\r\nthe above paid/unpaid totals between "
         "the 2 classes of shares.";
  return s;
}

std::string remainderPrompt(bool redeem) {
  return redeem ? "\"Remainders\" will be redeemed for the amount per share entered here:"
                : "\"Remainders\" will be left as shareholdings in the \"old\" shares";
}

}  // namespace tq::share_capital
