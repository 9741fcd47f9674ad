/*
 * Builds the wording of share certificates and their events-log entries from plain values, without
 * reading any table. Numbers with separators come from the picture "@n" plus a width, with leading
 * spaces trimmed.
 */
#include "reports/sharedocs/certificate_rules.h"

#include "reports/sharedocs/dividend_rules.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::sharedocs::cert {

namespace {
std::string grouped(const rt::Decimal& v, int width) {
  return rt::trimLeft(rt::format(v, "@n" + std::to_string(width)));
}
}  // namespace

std::string singularDescription(std::string_view description, const rt::Decimal& shares) {
  std::string d(description);
  // Any count other than exactly 1 keeps the description unchanged.
  if (shares != rt::Decimal(1)) return d;
  size_t at = rt::lower(d).find("shares");
  if (at == std::string::npos) return d;
  // The search runs on a lower-cased copy so any case matches, and at+5 is the closing s:
  // "Ordinary Shares" is found at 9, index 14 is erased, giving "Ordinary Share".
  return d.erase(at + 5, 1);
}

std::string sharesLine(const rt::Decimal& shares, int width) {
  // A number too wide for the picture comes back containing '#' and is then regrouped at width 31.
  std::string n = rt::format(shares, "@n" + std::to_string(width));
  // A number wider than the picture prints in full.
  if (n.find('#') != std::string::npos) n = grouped(shares, 31);
  return "No. of Shares: " + rt::trimLeft(n);
}

std::string holdingSentence(const rt::Decimal& shares, std::string_view description, bool plural) {
  return std::string(plural ? "are the registered holders of " : "is the registered holder of ") +
         grouped(shares, 31) + " " + rt::clip(description) + " in the above-named Company";
}

std::string distinctiveNumbers(const rt::Decimal& from, const rt::Decimal& to) {
  if (!from.isZero() && !to.isZero()) return "numbered from " + grouped(from, 31) + " to " + grouped(to, 31) + " inclusive";
  // A single nonzero end prints as plain digits without separators, unlike the range.
  if (!to.isZero()) return "numbered  " + to.toString();
  if (!from.isZero()) return "numbered  " + from.toString();
  return {};
}

std::string givenLine(bool seal, int32_t date) {
  return std::string(seal ? "Given under the Common Seal of the said Company on " : "Executed by the said Company on ") +
         longDate(date);
}

Signing signing(int choice) {
  switch (choice) {
    case 1: return {"Director", "Secretary", true, true};
    case 2: return {"Director", "Director", true, true};
    case 3: return {"Secretary", "", true, false};
    case 4: return {"Director", "", true, false};
    case 5: return {"Director", "Witness", true, true};
    // Any other choice gives empty capacities with both signing lines hidden.
    default: return {};
  }
}

std::string commaAddress(std::string_view a1, std::string_view a2, std::string_view a3, std::string_view a4,
                         std::string_view a5) {
  // The first part is always written, even when blank, so the result always starts with "of ".
  std::string out = "of " + rt::clip(a1);
  for (std::string_view part : {a2, a3, a4, a5})
    if (!rt::clip(part).empty()) out += ", " + rt::clip(part);
  return out;
}

std::string body(std::string_view address, std::string_view holding, std::string_view numbers,
                 std::string_view paidPerShare) {
  const std::string crlf = "\r\n";
  std::string t = rt::clip(address) + crlf + crlf + std::string(holding);
  // The numbers paragraph is added only when given; the two closing paragraphs are always added.
  if (!numbers.empty()) t += crlf + crlf + std::string(numbers);
  t += crlf + crlf + "subject to the Memorandum and Articles of Association of the Company and that upon";
  t += crlf + crlf + "each of such Shares the sum of " + rt::clip(paidPerShare) + " has been paid";
  return t;
}

std::string registrationLine(std::string_view regNo) {
  std::string n = rt::clip(regNo);
  return n.empty() ? n : "Company Registration No. " + n;
}

EventTexts eventTexts(std::string_view certNo, std::string_view noShares, std::string_view description,
                      std::string_view paidPerShare, std::string_view holders, std::string_view numbers, bool seal,
                      int signingChoice, std::string_view userLogName) {
  const std::string crlf = "\r\n";
  const std::string names = rt::clip(rt::trimLeft(holders));
  EventTexts e;
  e.description = "Share Certificate printed: No. " + rt::clip(certNo) + " - " + rt::clip(noShares) + " " +
                  rt::clip(description) + " (" + rt::clip(paidPerShare) + " pd/share) - " + names;
  // The description is cut to 200 characters.
  e.description = e.description.substr(0, 200);
  // userLogName is prepended with no separator.
  e.note = rt::clip(userLogName) + "Share Certificate printed:" + crlf + crlf;
  e.note += seal ? "Given under the Common Seal of the Company" : "Executed by the Company";
  static const char* const kSigned[] = {"", "Signed by Director and Secretary", "Signed by two Directors",
                                        "Signed by Secretary only"};
  // Only choices 1 to 3 add a signing line to the note; choices 4 and 5 add none.
  if (signingChoice >= 1 && signingChoice <= 3) e.note += crlf + kSigned[signingChoice];
  e.note += crlf + crlf + names + ": Cert. No." + rt::clip(certNo) + " for " + rt::clip(noShares) + " " +
            rt::clip(description) + " (" + rt::clip(paidPerShare) + " paid per share)";
  // The distinctive numbers follow on the next line, after a single CR LF.
  if (!numbers.empty()) e.note += crlf + std::string(numbers);
  return e;
}

}  // namespace tq::sharedocs::cert
