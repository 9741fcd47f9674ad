/*
 * Answers the company form's questions without touching a window. It covers which types the type
 * list offers and what each allows, which form number a change reminder cites, and how a presenter
 * line splits. It also checks registration numbers, decides when a date turns red, and turns dates
 * and address lists into text. Every function works only on its arguments and returns a value;
 * dates are day numbers in which 0 means blank.
 */
#include "main/company/company_rules.h"

#include <cstdio>

#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::coform {

std::vector<std::string> companyTypes(bool llpEnabled) {
  std::vector<std::string> t = {"Private Company Limited by Shares",
                                "Private Company Limited by Guarantee (no share cap)",
                                "PLC",
                                "Private Company Limited by Shares (exempt)",
                                "Private Company Limited by Guarantee (exempt)",
                                "Private Unlimited Company with Share Capital",
                                "Private Unlimited Company without Share Capital"};
  // The seven fixed types come first, then "LLP" when enabled, so the blank entry is always last:
  // nine entries with LLP, eight without.
  if (llpEnabled) t.push_back("LLP");
  t.push_back("");
  return t;
}

TypeGroup typeGroup(std::string_view type) {
  std::string t = rt::clip(type);
  if (t == "LLP") return TypeGroup::LLP;
  // Anything not listed, including a blank or unknown type, falls to Other.
  if (t == "Private Company Limited by Guarantee (no share cap)" ||
      t == "Private Company Limited by Guarantee (exempt)" || t == "Private Unlimited Company without Share Capital")
    return TypeGroup::WithoutShareCapital;
  return TypeGroup::Other;
}

// Starts from the all-enabled defaults and only switches things off, so Other keeps a total
// holding width of 65. LLP loses what share-capital-less types lose, plus the directors and
// certificates tabs, and gains a designated column of 50.
TypeRules typeRules(std::string_view type) {
  TypeRules r;
  switch (typeGroup(type)) {
    case TypeGroup::WithoutShareCapital:
      r.shareTypesTab = r.dividendsButton = r.significantHoldings = r.shareReorganisation = false;
      r.totalHoldingWidth = 0;
      break;
    case TypeGroup::LLP:
      r.shareTypesTab = r.dividendsButton = r.significantHoldings = r.shareReorganisation = false;
      r.directorsTab = r.certificatesTab = false;
      r.totalHoldingWidth = 0;
      r.designatedWidth = 50;
      break;
    case TypeGroup::Other:
      break;
  }
  return r;
}

std::string changeFormNumber(ChangeKind kind, bool llp, int32_t today, int xmlMode) {
  // With today before 1 October 2009 and xmlMode 1, a registered-office change for an LLP gives
  // "LLP287". From that date it gives "LL AD01".
  bool series2009 = today >= rt::makeDate(1, 10, 2009) || xmlMode == 2;
  if (kind == ChangeKind::RegisteredOffice)
    return series2009 ? (llp ? "LL AD01" : "AD01") : (llp ? "LLP287" : "287");
  return series2009 ? (llp ? "LL AA01" : "AA01") : (llp ? "LLP225" : "225");
}

OfficeLines splitPresenterLine(std::string_view presenterAdd1) {
  std::string line = rt::clip(presenterAdd1);
  auto comma = line.find(',');
  if (comma == std::string::npos) return {rt::cut(line, 50), ""};
  return {rt::cut(line.substr(0, comma), 50), rt::cut(rt::trimLeft(line.substr(comma + 1)), 100)};
}

RegNoCheck checkRegNo(std::string_view regno) {
  std::string n = rt::upper(rt::clip(rt::trimLeft(regno)));
  // Only an all-digit number is padded: "12345" becomes "00012345". "SC1234" stays six characters
  // and fails, as does a number of nine or more digits.
  if (!n.empty() && rt::isNumeric(n) && n.find_first_not_of("0123456789") == std::string::npos && n.size() < 8)
    n = std::string(8 - n.size(), '0') + n;
  bool ok = n.size() == 8;
  for (char c : n)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) ok = false;
  return {n, ok};
}

bool dateOverdue(DateRule rule, int32_t date, int32_t today, int threshold) {
  // diff is positive when the date is in the past. For NextDue, a date 20 days ahead with
  // threshold 30 gives -20 > -30, so it is red. For LastMadeUp, a date 100 days ago with threshold
  // 90 is red.
  long diff = long(today) - long(date);
  switch (rule) {
    case DateRule::LastMadeUp:
    case DateRule::UserDate:
      return date != 0 && diff > threshold;
    case DateRule::NextDue:
      return date != 0 && diff > -long(threshold);
    case DateRule::NextReturnDue:
      // NextReturnDue makes no blank-date test, unlike the other rules.
      return diff > -long(threshold);
  }
  return false;
}

std::string overText(int days) { return "Over " + std::to_string(days) + " days ago"; }
std::string withinText(int days) { return "Within " + std::to_string(days) + " days of today"; }
// -14 gives "Within 14 days of today"; 30 gives "Over 30 days ago".
std::string userDateText(int days) { return days < 0 ? withinText(-days) : overText(days); }

NextArMessage nextArMessage(int32_t previous, int32_t now, int32_t today) {
  // Due means set and on or before today; a message appears only when that state flips between the
  // two values.
  bool nowDue = now != 0 && now <= today;
  bool wasDue = previous != 0 && previous <= today;
  if (nowDue && !wasDue) return NextArMessage::NowDue;
  if (!nowDue && wasDue) return NextArMessage::NoLongerDue;
  return NextArMessage::None;
}

int32_t oneYearAfter(int32_t date) {
  if (!date) return 0;
  int d = rt::dayOf(date), m = rt::monthOf(date), y = rt::yearOf(date) + 1;
  // 29/02/2020 becomes 28/02/2021, because 2021 is not a leap year.
  if (m == 2 && d == 29 && !rt::isLeapYear(y)) d = 28;
  return rt::makeDate(d, m, y);
}

std::string joinEmails(const std::vector<std::string>& addresses) {
  std::string out;
  for (const auto& a : addresses) {
    std::string c = rt::clip(a);
    // An entry that is blanks only is skipped; a kept entry keeps its leading blanks.
    if (c.empty() || rt::clip(rt::trimLeft(c)).empty()) continue;
    if (!out.empty()) out += "\r\n";
    out += c;
    if (out.size() >= 50000) {
      // The cut can fall inside an address; later addresses are dropped.
      out.resize(50000);
      break;
    }
  }
  return out;
}

std::string ddmmyyyy(int32_t date) {
  if (!date) return "";
  char b[16];
  // 16 bytes holds "dd/mm/yyyy" and its terminator.
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return b;
}

}  // namespace tq::coform
