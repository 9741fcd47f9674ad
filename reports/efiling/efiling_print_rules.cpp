/*
 * Pure functions that turn stored e-filing data into printed text and decide which log entries
 * print; only the authority-attachment lookup touches the file system. The masking works on a
 * lowercased copy of the XML whose positions match the original, so tags found without regard to
 * case are starred in the original text. logEntryPasses applies the date range, company and
 * presenter/manager selection, the envelope rule and the hidden flag, then hands the status check
 * to statusFilterPasses. The other functions build headings, names, addresses, dates in words and
 * grouped numbers from clipped fields, mostly leaving blank parts out.
 */
#include "reports/efiling/efiling_print_rules.h"

#include <array>
#include <filesystem>

#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq::efiling_reports {

namespace {

// Only A to Z are changed, one byte for one byte, so the result has the same length and offsets as
// the input, which maskValues relies on when it reads `lower` and writes `text`.
std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// Stars over the value of every start tag `<name>` (or `<name ...>`) found in
// [from, to) of `text`: from after the tag up to the next "<" or `to`.
void maskValues(std::string& text, const std::string& lower, std::string_view name, size_t from, size_t to) {
  const std::string open = "<" + lowerAscii(name);
  // Each search resumes one past the last match, and a start tag at or beyond `to` ends the loop,
  // so a value is masked only when its tag begins inside the range.
  for (size_t p = lower.find(open, from); p != std::string::npos && p < to; p = lower.find(open, p + 1)) {
    size_t after = p + open.size();
    if (after >= lower.size()) break;
    char c = lower[after];
    // Requiring '>' or white space after the name keeps, for example, "<valuex>" from being taken
    // for "<value".
    if (c != '>' && c != ' ' && c != '\t' && c != '\r' && c != '\n') continue;  // a longer tag name
    size_t gt = lower.find('>', after);
    if (gt == std::string::npos || gt >= to) break;
    // A self-closing tag such as "<Value/>" has no content, so nothing after it is starred.
    if (lower[gt - 1] == '/') continue;  // an empty element
    size_t end = lower.find('<', gt + 1);
    // A value running past the range, or to the end of the text, is cut at `to`.
    if (end == std::string::npos || end > to) end = to;
    // CR and LF are kept so the printed XML keeps its line count; every other character becomes
    // '*'.
    for (size_t i = gt + 1; i < end; ++i)
      if (text[i] != '\r' && text[i] != '\n') text[i] = '*';
  }
}

}  // namespace

// Masking writes only into `out`, while every search runs on `lower`, so one match never changes
// where a later match is found.
std::string maskPrintedSecrets(std::string_view xml) {
  std::string out(xml);
  const std::string lower = lowerAscii(xml);
  maskValues(out, lower, "CompanyAuthenticationCode", 0, lower.size());
  // Each <IDAuthentication> block is bounded by its own end tag, or by the end of the text when
  // that is missing; SenderID and Value are starred only inside such blocks, so the same tags
  // elsewhere print as stored.
  for (size_t p = lower.find("<idauthentication"); p != std::string::npos; p = lower.find("<idauthentication", p + 1)) {
    size_t end = lower.find("</idauthentication", p);
    if (end == std::string::npos) end = lower.size();
    maskValues(out, lower, "SenderID", p, end);
    maskValues(out, lower, "Value", p, end);
  }
  return out;
}

// For example, "Submitted" gives "\"Submitted - awaiting response\" entries" and "Rejected" gives
// "\"Rejected\" entries".
std::string logTitle(std::string_view filterType) {
  std::string f = rt::clip(filterType);
  if (f == "Submitted") f = "Submitted - awaiting response";
  return "\"" + f + "\" entries";
}

std::string managerFilterText(const office::Selection& s) {
  return s.allManagers ? "All Managers" : "Manager: " + rt::clip(s.managerRef);
}

std::string presenterFilterText(const office::Selection& s) {
  return s.allPresenters ? "All Presenters" : "Presenter: " + rt::clip(s.presenterSelected);
}

// Both texts are clipped first. An unknown filter lets every entry pass. "Submitted" compares only
// the first nine characters, so any status beginning with "Submitted" matches.
bool statusFilterPasses(std::string_view filterType, const LogEntry& e) {
  const std::string f = rt::clip(filterType), s = rt::clip(e.status);
  if (f == "All") return true;
  if (f == "Not Submitted") return s == "Not Submitted";
  if (f == "Submitted") return s.substr(0, 9) == "Submitted";
  if (f == "Pending") return s == "Document processing pending at Companies House";
  if (f == "Parked") return s == "Document \"parked\" pending supply of supporting inf";
  if (f == "Rejected") return s == "Rejected";
  if (f == "Awaiting Authority") return s == "Awaiting Authority";
  if (f == "Consentry not sent") return s == "Consentry not sent";
  if (f == "NotAuthorised") return s == "Not Authorised";
  if (f == "Rejected - Resolved") return s == "Rejected - Resolved";
  if (f == "Accepted") return s == "Accepted";
  if (f == "Cancelled") return s == "Cancelled";
  if (f == "ManuallyCreated") return e.manuallyCreated;
  // Within logEntryPasses, an entry with envelope 0 already needs one of four statuses, so under
  // "Other" only "Consentry not sent" can pass both checks.
  if (f == "Other")
    return e.envelopeNumber == 0 && s != "Awaiting Authority" && s != "Not Authorised" && s != "Cancelled";
  return true;
}

bool logEntryPasses(const LogListOptions& o, const LogEntry& e) {
  // The date range includes both ends.
  if (e.dateCreated < o.fromDate || e.dateCreated > o.toDate) return false;
  // The presenter and manager selection is checked only for entries of another company than
  // `o.companyId`; entries of that company skip it.
  if (e.companyId != o.companyId) {
    // With a non-zero company and showAllCompanies off, entries of other companies are dropped
    // before the selection is looked at.
    if (o.companyId != 0 && !o.showAllCompanies) return false;
    const office::Selection& s = o.selection;
    bool all = s.allPresenters && s.allManagers;
    bool presenter = s.allPresenters || rt::clip(s.presenterSelected) == rt::clip(e.presenterName);
    // Manager references are compared without regard to case, while presenter names must match
    // exactly after clipping.
    bool manager = s.allManagers || rt::upper(rt::clip(s.managerRef)) == rt::upper(rt::clip(e.managerRef));
    if (!all && !(presenter && manager)) return false;
  }
  // An entry that was never given an envelope passes only with one of these four statuses.
  if (e.envelopeNumber == 0) {
    const std::string s = rt::clip(e.status);
    if (s != "Awaiting Authority" && s != "Not Authorised" && s != "Cancelled" && s != "Consentry not sent")
      return false;
  }
  if (e.hidden && !o.showHiddenEntries) return false;
  return statusFilterPasses(o.filterType, e);
}

// For example, ("Instruction", 3) gives "Detail (3) Created:", and every other type ignores the
// counter.
std::string detailHeading(std::string_view reportType, int32_t counter) {
  if (rt::clip(reportType) != "Instruction") return "Detail Created:";
  return "Detail (" + std::to_string(counter) + ") Created:";
}

bool isEmailEntryType(std::string_view typeEntry) {
  static const std::array<std::string_view, 6> email = {
      "Sent Email", "Received Email", "Consentry Request Sent to Client", "Consentry Acknowledgement Sent to Client",
      "Consentry Acknowledgement to Client Pending", "Consentry Request to Client Pending"};
  const std::string t = rt::clip(typeEntry);
  for (std::string_view e : email)
    if (t == e) return true;
  return false;
}

std::optional<std::string> consentryAttachment(std::string_view dataPath, std::string_view fileName) {
  const std::string name = rt::clip(fileName);
  // Empty names, ".", any "..", path separators and ':' are refused, so the file cannot be looked
  // up outside the Consentry folder.
  if (name.empty() || name == "." || name.find("..") != std::string::npos ||
      name.find_first_of("/\\:") != std::string::npos)
    return std::nullopt;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32) return std::nullopt;
  const std::string folder = rt::addSlash(rt::clip(dataPath)) + "Consentry";
  // The case-insensitive lookup returns the name as stored on disk, and that stored name goes into
  // the returned path.
  auto found = rt::findFileNoCase(folder, name);
  if (!found) return std::nullopt;
  const std::string path = rt::addSlash(folder) + *found;
  std::error_code ec;
  // Passing an error_code makes a failed check return false instead of throwing, so a directory or
  // an unreadable entry gives nullopt.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

std::string daySuffix(int day) {
  switch (day) {
    // 11, 12 and 13 fall through to "th", so the 11th, 12th and 13th come out right.
    case 1: case 21: case 31: return "st";
    case 2: case 22: return "nd";
    case 3: case 23: return "rd";
    default: return "th";
  }
}

std::string dateInWords(int32_t date) {
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  int d = rt::dayOf(date), m = rt::monthOf(date);
  // A month outside 1 to 12 returns empty text rather than reading past the month table.
  if (m < 1 || m > 12) return {};
  return std::to_string(d) + daySuffix(d) + " " + months[m - 1] + " " + std::to_string(rt::yearOf(date));
}

std::string addressLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) {
    std::string c = rt::clip(l);
    if (c.empty()) continue;
    // The separator is added only between kept lines, so blank lines leave neither an empty line
    // nor a trailing CR LF.
    if (!out.empty()) out += "\r\n";
    out += c;
  }
  return out;
}

std::string holderName(std::string_view surname, std::string_view forenames, std::string_view jointSurname,
                       std::string_view jointForenames) {
  std::string out = rt::clip(surname);
  // Each part is checked on its own, so joint forenames still print after ", " when the joint
  // surname is blank.
  if (!rt::clip(forenames).empty()) out += ", " + rt::clip(forenames);
  if (!rt::clip(jointSurname).empty()) out += " & " + rt::clip(jointSurname);
  if (!rt::clip(jointForenames).empty()) out += ", " + rt::clip(jointForenames);
  return out;
}

std::string officerName(std::string_view surname, std::string_view forenames, std::string_view title) {
  std::string out = rt::clip(surname);
  if (!rt::clip(forenames).empty()) out += ", " + rt::clip(forenames);
  if (!rt::clip(title).empty()) out += " - " + rt::clip(title);
  return out;
}

std::string fullAddress(std::string_view add1, std::string_view add2, std::string_view add3, std::string_view town,
                        std::string_view county, std::string_view country, std::string_view postcode) {
  // The first line is taken even when blank, so a blank first line makes the text begin with ", ".
  std::string out = rt::clip(add1);
  for (std::string_view l : {add2, add3, town, county, country, postcode})
    if (!rt::clip(l).empty()) out += ", " + rt::clip(l);
  return out;
}

std::string secretariesHeading(int32_t numberOfSecretaries) {
  return numberOfSecretaries > 1 ? "Company Secretaries:" : "Company Secretary:";
}

std::string supplyText(int16_t shlist) {
  return shlist == 1 ? "List of Shareholders Supplied" : "List of Shareholders Not Supplied";
}

std::string numberText(std::string_view value, int places, bool blankZero) {
  // Text that does not parse counts as 0, so with blankZero it prints blank.
  rt::Decimal d = rt::Decimal::parse(rt::clip(value)).value_or(rt::Decimal(0));
  d = d.round(places);
  if (blankZero && d.isZero()) return {};
  std::string digits = d.abs().toString(places);
  std::string whole = digits, frac;
  if (size_t dot = digits.find('.'); dot != std::string::npos) {
    whole = digits.substr(0, dot);
    frac = digits.substr(dot);
  }
  std::string grouped;
  // Commas go before each digit that has a multiple of three digits after it; for "1234567" that
  // is before the 2 and the 5, giving "1,234,567".
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  // Grouping works on the absolute value, so the sign goes back in front of the grouped digits.
  return (d.sign() < 0 ? "-" : "") + grouped + frac;
}

std::string companyTypeOfCategory(std::string_view category) {
  const std::string c(category);
  auto startsAs = [&](std::string_view text, size_t n) {
    // The first n characters, a shorter text padded with blanks.
    std::string head = c.substr(0, std::min(n, c.size()));
    head.resize(n, ' ');
    std::string want(text);
    want.resize(n, ' ');
    return head == want;
  };
  std::string type;
  // The two exact names are matched on the clipped category; the padded prefix checks below run
  // afterwards, and a later match overwrites an earlier type.
  if (rt::clip(c) == "Private Limited Company") type = "Private Company Limited by Shares";
  else if (rt::clip(c) == "Public Limited Company") type = "PLC";
  if (startsAs("PRI/LTD BY GUAR/NSC", 19)) type = "Private Company Limited by Guarantee (no share cap)";
  if (startsAs("PRIV LTD SECT. 30", 17)) type = "Private Company Limited by Shares (exempt)";
  if (startsAs("PRI/LBG/NSC/S.30", 16)) type = "Private Company Limited by Guarantee (exempt)";
  if (startsAs("Private Unlimited Company", 25)) type = "Private Unlimited Company with Share Capital";
  // Padding "Private Unlimited" to 21 characters means it matches only a category that is exactly
  // that text followed by blanks; "Private Unlimited Company" matches the check above instead.
  if (startsAs("Private Unlimited", 21)) type = "Private Unlimited Company without Share Capital";
  return type;
}

std::string filingsPeriod(int32_t from, int32_t to) {
  // A zero start date prints only the end, for example "For the period ended " followed by the
  // date.
  if (from == 0) return "For the period ended " + office::dmy(to);
  return "For the period " + office::dmy(from) + " to " + office::dmy(to);
}

}  // namespace tq::efiling_reports
