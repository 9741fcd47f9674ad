/*
 * Pure rules over LogRow values and plain numbers, which the log window's lists call to decide
 * what to show. Statuses are clipped before they are compared; commandsFor also upper-cases them.
 * The tables indexed by LogFilter and LogColumn have to follow the enums' order, and logIcons()
 * fixes the number each icon is shown by. The timing helpers work in hundredths of a second on a
 * 24-hour clock, and the sort helpers turn heading clicks into a LogSort and typed locator text
 * into key values.
 */
#include "main/efiling/eflog_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "functions/efiling/efiling_log.h"
#include "main/efiling/mail_reply_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::efiling {

namespace {

// Indexed by LogFilter, so entries must stay in the enum's order: the caption, the icon and the
// value.
const FilterItem kItems[FILTER_COUNT] = {
    {"All", "F_copy.ico", "All"},
    {"Auth email not sent", "notfiled.ico", "Consentry not sent"},
    {"Awaiting Authority", "F_receive.ico", "Awaiting Authority"},
    {"Not Authorised", "F_userA.ico", "NotAuthorised"},
    {"Not submitted", "notfiled.ico", "Not Submitted"},
    {"Awaiting Response", "F_clock.ico", "Submitted"},
    {"Pending", "F_later.ico", "Pending"},
    {"Parked", "F_notes.ico", "Parked"},
    {"Rejected", "F_reject.ico", "Rejected"},
    {"Resolved", "f_reslvd.ico", "Rejected - Resolved"},
    {"Accepted", "F_accept.ico", "Accepted"},
    {"Manually Created", "F_write.ico", "ManuallyCreated"},
    {"Other Emails", "F_Envel.ico", "Other"},
    {"Cancelled", "f_doccrs.ico", "Cancelled"},
};

// The count captions, also in LogFilter order; filterCaption appends the number and ")".
const char* kCountCaptions[FILTER_COUNT] = {"All (", "Auth email not sent (", "Awaiting Authority (",
                                            "Not Authorised (", "Not Submitted (", "Awaiting Response (",
                                            "Pending (", "Parked (", "Rejected (", "Resolved (", "Accepted (",
                                            "Manually Created (", "Other Emails (", "Cancelled ("};

bool among(const std::string& s, std::initializer_list<const char*> list) {
  for (auto* x : list)
    if (s == x) return true;
  return false;
}

}  // namespace

// An out-of-range filter is clamped to the nearest end: -1 gives All, 99 gives Cancelled.
const FilterItem& filterItem(int filter) { return kItems[std::clamp(filter, 0, FILTER_COUNT - 1)]; }

// filterCaption(FILTER_PENDING, 3) gives "Pending (3)".
std::string filterCaption(int filter, long count) {
  return kCountCaptions[std::clamp(filter, 0, FILTER_COUNT - 1)] + std::to_string(count) + ")";
}

bool isOtherEmail(const LogRow& r) {
  const std::string s = rt::clip(r.status);
  return r.envelope == 0 && s != kAwaitingAuthority && s != kNotAuthorised && s != kCancelled && s != kConsentryNotSent;
}

// The submitted filter takes every status that begins with "Submitted". The manual and
// other-e-mail filters read flags and the envelope instead of the status, so a row can pass
// several filters besides All. An unknown filter passes nothing.
bool passesFilter(int filter, const LogRow& r) {
  const std::string s = rt::clip(r.status);
  switch (filter) {
    case FILTER_ALL: return true;
    case FILTER_AUTH_NOT_SENT: return s == kConsentryNotSent;
    case FILTER_AWAITING: return s == kAwaitingAuthority;
    case FILTER_NOT_AUTHORISED: return s == kNotAuthorised;
    case FILTER_NOT_SUBMITTED: return s == kNotSubmitted;
    case FILTER_SUBMITTED: return s.rfind("Submitted", 0) == 0;
    case FILTER_PENDING: return s == kPending;
    case FILTER_PARKED: return s == parkedStatus();
    case FILTER_REJECTED: return s == kRejected;
    case FILTER_RESOLVED: return s == "Rejected - Resolved";
    case FILTER_ACCEPTED: return s == kAccepted;
    case FILTER_MANUAL: return r.manual;
    case FILTER_OTHER: return isOtherEmail(r);
    case FILTER_CANCELLED: return s == kCancelled;
    default: return false;
  }
}

// Tested in this order. A kPreparingCsq status is out whatever else holds. A hidden row needs
// showHidden. The window's own company is in. A one-company window that is not showing all
// companies admits nothing more. Any other row is in unless the selection drops it, and an other
// e-mail is in even then.
bool inScope(const LogRow& r, int32_t ownCompany, bool allCompanies, bool showHidden, bool selectionDrops) {
  if (rt::clip(r.status) == kPreparingCsq) return false;
  if (r.hidden && !showHidden) return false;
  if (r.companyId == ownCompany) return true;
  if (ownCompany != 0 && !allCompanies) return false;
  return !selectionDrops || isOtherEmail(r);
}

// The submitted icon needs kSubmittedAwaiting exactly. A status matching none of these gets the
// envelope icon at envelope 0 and no icon otherwise.
const char* statusIcon(std::string_view status, int32_t envelope) {
  const std::string s = rt::clip(status);
  if (s == kConsentryNotSent || s == kNotSubmitted) return "notfiled.ico";
  if (s == kAwaitingAuthority) return "F_receive.ico";
  if (s == kNotAuthorised) return "F_userA.ico";
  if (s == kSubmittedAwaiting) return "F_clock.ico";
  if (s == kPending) return "F_later.ico";
  if (s == parkedStatus()) return "F_notes.ico";
  if (s == kRejected) return "F_reject.ico";
  if (s == "Rejected - Resolved") return "f_reslvd.ico";
  if (s == kAccepted) return "F_accept.ico";
  if (s == kCancelled) return "f_doccrs.ico";
  return envelope == 0 ? "F_Envel.ico" : "";
}

// Entry types are matched exactly after clipping, except "Consentry Not Authorised", which matches
// as a prefix.
const char* entryTypeIcon(std::string_view entryType) {
  const std::string t = rt::clip(entryType);
  if (t == "Submitted to Companies House") return "f_sent.ico";
  if (t == "Accepted by Companies House") return "F_accept.ico";
  if (t == "Rejected by Companies House") return "f_reject.ico";
  if (t == kPending) return "F_later.ico";
  if (t == "Document \"parked\" at Companies House pending supply of supporting information") return "F_notes.ico";
  if (t == "Received Email") return "F_rec.ico";
  if (t == "Consentry Request to Client Pending" || t == "Consentry Acknowledgement to Client Pending")
    return "F_later.ico";
  if (t == "Consentry Request Sent to Client" || t == "Consentry Acknowledgement Sent to Client") return "F_sent.ico";
  if (t == "Consentry Received from Client") return "F_UserB.ico";
  if (t.rfind("Consentry Not Authorised", 0) == 0) return "F_userA.ico";
  if (among(t, {"Consentry from Client Ignored", "Manually Accepted", "Manually Authorised",
                "Consentry Request Manually Marked as \"Sent\"",
                "Consentry Acknowledgement Manually Marked as \"Sent\""}))
    return "F_UserC.ico";
  if (t == "Sent Email") return "F_Send.ico";
  if (t == "Not Submitted to Companies House") return "notfiled.ico";
  return "";
}

// Each name's position here is the number logIconIndex returns, so reordering changes which icon
// every cell number means. "f_reject.ico" and "F_reject.ico" are separate entries.
const std::vector<std::string>& logIcons() {
  static const std::vector<std::string> icons = {
      "notfiled.ico", "F_receive.ico", "F_userA.ico", "F_clock.ico", "F_later.ico", "F_notes.ico",
      "F_reject.ico", "f_reslvd.ico",  "F_accept.ico", "f_doccrs.ico", "F_Envel.ico", "F_write.ico",
      "f_sent.ico",   "f_reject.ico",  "F_rec.ico",    "F_sent.ico",   "F_UserB.ico", "F_UserC.ico", "F_Send.ico"};
  return icons;
}

// 1-based and case-sensitive; 0 for a name not in the table, "" included.
int logIconIndex(std::string_view icon) {
  const auto& icons = logIcons();
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i] == icon) return int(i) + 1;
  return 0;
}

std::string listedReference(int32_t instructionId, uint32_t checksum, std::string_view pdfName) {
  if (rt::clip(pdfName).empty()) return {};
  char buf[40];
  // Id 42 with checksum 7 gives "000000000042-000000000007".
  std::snprintf(buf, sizeof buf, "%012d-%012u", instructionId, checksum);
  return buf;
}

// The clipped form is matched exactly; a blank form gives "", and any other unknown form gives "**
// NOT DEFINED **".
std::string formDescription(std::string_view form) {
  const std::string f = rt::clip(form);
  if (f.empty()) return {};
  if (f == "123") return "Increase Nominal Capital";
  if (f == "190") return "Register Of Debenture Holders";
  if (among(f, {"287", "AD01", "LL AD01"})) return "Change Registered Office Address";
  if (among(f, {"288a", "AP01", "AP02", "AP03", "AP04", "LL AP01", "LL AP02", "LL AP03", "LL AP04"}))
    return "Officer Appointment";
  if (among(f, {"288b", "TM01", "TM02", "LL TM01", "LL TM02"})) return "Officer Resignation";
  if (f == "288c") return "Officer Change Details";
  if (among(f, {"CH01", "CH02", "CH03", "CH04", "LL CH01", "LL CH02", "LL CH03", "LL CH04"})) return "Officer Change";
  if (f == "353") return "Register Of Members";
  if (f == "88(2)") return "Return Of Allotment of Shares";
  if (f == "SH01") return "Return of Allotment of Shares";
  if (among(f, {"363a", "AR01", "LL AR01"})) return "Annual Return";
  if (among(f, {"AD02", "LL AD02"})) return "SAIL Address Notification";
  if (among(f, {"AD03", "AD04", "LL AD03", "LL AD04"})) return "SAIL Address Records Notification";
  if (among(f, {"AA01", "LL AA01"})) return "Change Accounting Reference Date";
  return "** NOT DEFINED **";
}

// The first matching branch wins, so order matters: a cancelled COMMS TEST row is decided by its
// status. The prefix test on "Submitted" and the form test are case-sensitive. A manual row with
// none of these statuses gets Link, a row with an envelope gets nothing, and the rest get Link and
// Delete.
RowCommands commandsFor(const LogRow& r, std::string_view method) {
  RowCommands c;
  const std::string s = rt::upper(rt::clip(r.status));
  if (s == "NOT SUBMITTED") c.shown = BTN_CANCEL_INSTRUCTION;
  else if (s == "AWAITING AUTHORITY" || s == "NOT AUTHORISED") c.shown = BTN_AUTHORISE | BTN_RESEND_AUTH | BTN_CANCEL_INSTRUCTION;
  else if (s == "CONSENTRY NOT SENT") c.shown = BTN_AUTHORISE | BTN_CANCEL_INSTRUCTION;
  else if (s == rt::upper(rt::clip(kPending)) || s == rt::upper(rt::clip(parkedStatus()))) c.shown = BTN_MARK_ACCEPTED | BTN_GET_STATUS;
  else if (s == "REJECTED" || s == "REJECTED - RESOLVED") c.shown = BTN_MARK_ACCEPTED;
  else if (s == "ACCEPTED") c.shown = 0;
  else if (s == "CANCELLED") c.deleteEnabled = true;
  else if (rt::clip(r.form) == "COMMS TEST") c.deleteEnabled = true;
  else if (rt::clip(r.status).rfind("Submitted", 0) == 0) c.shown = BTN_RESUBMIT | BTN_MARK_ACCEPTED | BTN_GET_STATUS;
  else if (r.manual) c.shown = BTN_LINK;
  else if (r.envelope != 0) c.shown = 0;
  else {
    c.shown = BTN_LINK;
    c.deleteEnabled = true;
  }
  // Get Status stays only for the method "XML"; a Pending row filed another way keeps only Mark
  // Accepted.
  if (rt::clip(method) != "XML") c.shown &= ~unsigned(BTN_GET_STATUS);
  return c;
}

std::string historyCaption(const LogRow& r) {
  char env[16];
  std::snprintf(env, sizeof env, "%06d", r.envelope);
  // Envelope 42 with form AR01 gives "Details for Envelope No. 000042  Form: AR01". A row without
  // an envelope outside the three Consentry statuses gets "".
  if (r.envelope != 0) return "Details for Envelope No. " + std::string(env) + "  Form: " + rt::clip(r.form);
  const std::string s = rt::clip(r.status);
  if (s == kAwaitingAuthority || s == kNotAuthorised || s == kConsentryNotSent)
    return "Details for Form: " + rt::clip(r.form) + "  (Envelope No. not yet allocated)";
  return {};
}

std::string statusLine(int ok, bool serverMode, int32_t nextTime) {
  // An ok other than 0 or 1 leaves the first part blank, so in server mode the line starts with "
  // - Next Send/Receive:".
  std::string line = ok == 1 ? "Last Send & Receive OK"
                     : ok == 0 ? "Last Send & Receive had Errors (please see Comms Log)"
                               : "";
  if (serverMode) {
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", rt::hourOf(nextTime), rt::minuteOf(nextTime), rt::secondOf(nextTime));
    line += std::string(" - Next Send/Receive: ") + t;
  }
  return line;
}

// 5 gives 10; 900 gives 600.
int32_t clampInterval(int32_t minutes) { return std::clamp(minutes, 10, 600); }

bool runDue(int32_t next, int32_t now, int32_t intervalMinutes) {
  if (next == 0) return true;
  const int32_t span = intervalMinutes * 6000;
  // Hundredths from the due time to now, on a 24-hour circle: within the
  // interval after it means due; further away means the due time is still ahead.
  const int32_t day = 8640000;
  // With a 10-minute interval the span is 60000. When next is 23:55 (8610000) and now is 00:02
  // (12000), since is 42000, below 8580000, so the run is due. When now is 23:50 (8580000), since
  // is 8610000, so it is not due.
  const int32_t since = ((now - next) % day + day) % day;
  return since < day - span;
}

namespace {

// Indexed by column - 1; the icon, description and notes columns have blank headings.
const char* const kEfLogHeadings[COL_COUNT] = {"",          "",         "Created",   "Env. No.", "Form",
                                          "",          "Filing Status", "Company", "Method", "Submitted",
                                          "Accepted", "Consentry Ref. (ID#)", ""};

// The columns that start newest first when newly chosen.
bool dateColumn(int c) { return c == COL_CREATED || c == COL_SUBMITTED || c == COL_ACCEPTED; }

}  // namespace

const char* columnHeading(int column) { return column >= 1 && column <= COL_COUNT ? kEfLogHeadings[column - 1] : ""; }

// Icon, description, company, method and notes clicks fall back to Created.
int orderColumn(int clicked) {
  switch (clicked) {
    case COL_STATUS: case COL_ENVELOPE: case COL_SUBMITTED: case COL_ACCEPTED: case COL_FORM: case COL_REFERENCE:
      return clicked;
    default:
      return COL_CREATED;
  }
}

LogSort afterHeadingClick(LogSort sort, int clicked) {
  const int column = orderColumn(clicked);
  if (column == sort.column) {
    sort.descending = !sort.descending;
    return sort;
  }
  // From {Created, descending}, a click on Form gives {Form, ascending} and a second click gives
  // {Form, descending}. A click on Company then maps to Created and gives {Created, descending}.
  return {column, dateColumn(column)};
}

std::string markedHeading(std::string_view heading, bool descending) {
  return std::string(heading) + (descending ? "\xC2\xAB" : "\xC2\xBB");
}

LocatorKind locatorKind(int column) {
  // Follows orderColumn, so a column without its own order reads dates.
  switch (orderColumn(column)) {
    case COL_STATUS: case COL_FORM: return LocatorKind::Text;
    case COL_ENVELOPE: case COL_REFERENCE: return LocatorKind::Number;
    default: return LocatorKind::Date;
  }
}

int32_t locatorDate(std::string_view typed, int32_t today) {
  std::string digits;
  // Non-digits are dropped: "15/03" reads as "1503", the 15th of March this year.
  for (char c : typed)
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return 0;
  int day = std::atoi(digits.substr(0, 2).c_str());
  int month = digits.size() > 2 ? std::atoi(digits.substr(2, 2).c_str()) : rt::monthOf(today);
  int year = rt::yearOf(today);
  // Six digits read as 20yy; eight or more take the four-digit year; five or seven keep today's
  // year.
  if (digits.size() == 6) year = 2000 + std::atoi(digits.substr(4, 2).c_str());
  else if (digits.size() >= 8) year = std::atoi(digits.substr(4, 4).c_str());
  // A lone first digit of a day or month reads as the start of it.
  if (digits.size() == 1) day = std::max(1, day * 10);
  // "3" becomes the 30th, "0" the 1st, and "151" the 15th of October.
  if (digits.size() == 3) month = std::max(1, month * 10);
  if (day < 1 || day > 31 || month < 1 || month > 12) return 0;
  // The day is cut to the month's length: "31022024" gives 29 February 2024.
  day = std::min(day, rt::daysInMonth(month, year));
  return rt::makeDate(day, month, year);
}

std::string locatorStatus(std::string_view typed) {
  std::string out(typed);
  bool start = true;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    c = start ? char(std::toupper(u)) : char(std::tolower(u));
    // Letters after a space or a hyphen are upper-cased and all others lower-cased: "rejected -
    // res" gives "Rejected - Res".
    start = c == ' ' || c == '-';
  }
  return out;
}

}  // namespace tq::efiling
