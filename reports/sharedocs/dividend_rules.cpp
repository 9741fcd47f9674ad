/*
 * Works out what a member receives from a dividend using exact decimals, and builds the texts that
 * vouchers and deeds of waiver print. dividendShare applies the waiver first, rounds the net, and
 * derives the tax credit from that rounded net. rateAfterWaiver turns a net back into a per-share
 * rate. The text helpers share shortest and money, so sums and rates read the same in notes,
 * vouchers and deeds. deedText joins a Deed's fields, whose phrase comes from waiverPhrase, into
 * the full wording.
 */
#include "reports/sharedocs/dividend_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::sharedocs {

std::string currencyText(std::string_view code) {
  std::string c = rt::clip(code);
  // A blank code or "GBP" gives "£"; any other code, such as "USD", is printed as it stands.
  return c.empty() || c == "GBP" ? std::string("£") : c;
}

std::string shortest(const rt::Decimal& value) { return value.toString(); }

std::string money(const rt::Decimal& value) { return rt::trimLeft(rt::format(value.round(2), "@n-40.2")); }

bool taxRateUsable(const rt::Decimal& taxRate) { return taxRate < rt::Decimal(100); }

DividendShare dividendShare(const rt::Decimal& holding, const rt::Decimal& rate, const rt::Decimal& taxRate, bool noTax,
                            const Waiver& waiver, std::string_view currency) {
  DividendShare out;
  rt::Decimal net = holding * rate;
  if (waiver.present) {
    if (waiver.percentage) {
      // Example: a 25% waiver on 1,000 shares at 0.10 turns 100 into 75, with the note "After 25%
      // Waived".
      out.note = "After " + shortest(waiver.percent) + "% Waived";
      net = net * (rt::Decimal(1) - waiver.percent / rt::Decimal(100));
    } else if (waiver.amount > net) {
      out.note = "After " + rt::clip(currency) + money(net) + " Waived (restricted to amount of net dividend)";
      net = rt::Decimal(0);
    } else {
      out.note = "After " + rt::clip(currency) + money(waiver.amount) + " Waived";
      // Example: a holding of 1,000 at 0.10 gives 100; a waiver of 30.00 leaves 70.
      net = net - waiver.amount;
    }
  }
  // The net is rounded before the tax credit is taken, so the credit agrees with the net the
  // voucher prints.
  out.net = net.round(2);
  // A zero tax rate or a no-tax member keeps the default tax credit. Example: a net of 80.00 at
  // 10% gives 80 × 10 / 90 = 8.888…, rounded to 8.89. A rate of 100 would divide by zero, hence
  // the taxRateUsable precondition.
  if (!noTax && !taxRate.isZero())
    out.taxCredit = (out.net * taxRate / (rt::Decimal(100) - taxRate)).round(2);
  return out;
}

rt::Decimal rateAfterWaiver(const rt::Decimal& net, const rt::Decimal& holding, bool waived,
                            const rt::Decimal& rate) {
  // A zero holding returns 0 before net / holding could divide by zero.
  if (holding.isZero()) return rt::Decimal(0);
  // Example: a waived net of 75.00 on 1,000 shares gives 0.07500000. Without a waiver, the
  // dividend's rate is kept, also cut to 8 places.
  return (waived ? net / holding : rate).round(8);
}

int ratePlaces(const rt::Decimal& rate) {
  // Counts the digits after the point of the shortest form: 0.125 gives 3, 1.5 gives 1 and is
  // raised to 2, and 5 has no point and gives 2.
  std::string s = shortest(rate);
  size_t dot = s.find('.');
  if (dot == std::string::npos) return 2;
  int places = static_cast<int>(s.size() - dot - 1);
  return places < 2 ? 2 : places;
}

std::string taxParagraph(const rt::Decimal& taxRate, int32_t payDate) {
  if (taxRate.isZero()) return {};
  const std::string b =
      "This voucher should be kept.  It will be accepted by HM Revenue & Customs as evidence of a tax credit.";
  // Payment dates on or after 6 April 1999 get only the keep-this-voucher sentence. Earlier dates
  // also get the certification sentence in front of it.
  if (payDate >= rt::makeDate(6, 4, 1999)) return b;
  return "It is hereby certified that Advance Corporation Tax of an amount shown above as tax credit will be "
         "accounted for to the Collector of Taxes.  " +
         b;
}

std::string deedRate(const rt::Decimal& rate) {
  std::string s = shortest(rate);
  size_t dot = s.find('.');
  // "5" is one digit with no point and "1.5" has one decimal place, so both go through money as
  // 5.00 and 1.50. "10" and "0.125" match neither test and print as they stand.
  const bool oneDigit = dot == std::string::npos && s.size() == 1;
  const bool onePlace = dot != std::string::npos && s.size() - dot - 1 == 1;
  if (oneDigit || onePlace) return money(rate);
  return s;
}

std::string longDate(int32_t date) {
  if (date == 0) return ". . . . . . . . . . . . . . . . . . . . . . . . . . .";
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  const int d = rt::dayOf(date);
  const char* suffix = "th";
  // 11, 12 and 13 are not in these lists, so they take "th": 11th, 12th, 13th.
  if (d == 1 || d == 21 || d == 31) suffix = "st";
  else if (d == 2 || d == 22) suffix = "nd";
  else if (d == 3 || d == 23) suffix = "rd";
  // monthOf must give 1 to 12 to index kMonths.
  return std::to_string(d) + suffix + " " + kMonths[rt::monthOf(date) - 1] + " " + std::to_string(rt::yearOf(date));
}

std::string personName(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string out = rt::clip(title);
  std::string f = rt::clip(forenames), s = rt::clip(surname);
  // Each later part is added after a blank only when something is already in front of it. A blank
  // title and forenames "Ann" with surname "Lee" give "Ann Lee".
  if (!f.empty()) out += (out.empty() ? "" : " ") + f;
  if (!s.empty()) out += (out.empty() ? "" : " ") + s;
  return out;
}

std::string jointHolderLine(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string name = personName(title, forenames, surname);
  return name.empty() ? name : "& " + name;
}

std::string deedAddress(const std::array<std::string, 7>& parts) {
  std::string out = rt::clip(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = rt::clip(parts[i]);
    if (p.empty()) continue;
    // A part goes after ", " unless the text so far ends with a comma, in which case one blank is
    // enough. "1 High St" then "Town" gives "1 High St, Town"; "Flat 2," then "High St" gives
    // "Flat 2, High St".
    out += (!out.empty() && out.back() == ',') ? " " : ", ";
    out += p;
  }
  return out;
}

std::string waiverPhrase(const Waiver& waiver, std::string_view currency) {
  if (!waiver.present) return {};
  // A percentage waiver reads like "25% of"; a sum reads like "£150.00 of" with the currency as
  // given.
  if (waiver.percentage) return shortest(waiver.percent) + "% of";
  return rt::clip(currency) + money(waiver.amount) + " of";
}

std::string capitalPhrase(const Deed& deed) {
  return "in the capital of " + rt::clip(deed.companyName) + " (Company Registration No. " + rt::clip(deed.regNo) +
         ") registered in my name as at " + longDate(deed.registered);
}

std::string deedText(const Deed& deed) {
  // Four CR LF pairs end one line and leave three blank lines before the next text.
  const std::string crlf = "\r\n", four = crlf + crlf + crlf + crlf, three = crlf + crlf + crlf;
  const std::string dots(66, '.');
  std::string t = "I, " + rt::clip(deed.name) + " of " + rt::clip(deed.address);
  t += ", hereby irrevocably waive " + rt::clip(deed.phrase) +
       " my right or any right which may arise in the future to receive the under-mentioned dividend on";
  t += " " + rt::trimLeft(rt::format(deed.holding, "@n-20")) + " " + rt::clip(deed.shareType) + " " +
       capitalPhrase(deed) + ":" + crlf + crlf;
  t += rt::clip(deed.dividend) + " of " + rt::clip(deed.currency) + deedRate(deed.rate) + " per share";
  t += four + "Signed by me as a deed this ......... day of ....................................  ...........";
  t += four + dots + " (Signature)";
  t += four + "Witnessed by:";
  t += four + dots + " (Signature)";
  t += four + dots + " (Name)";
  t += four + dots + " (Address)";
  // The address section ends with two more dotted lines, each after two blank lines.
  t += three + dots + three + dots;
  return t;
}

}  // namespace tq::sharedocs
