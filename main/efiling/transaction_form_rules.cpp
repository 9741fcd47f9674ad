/*
 * Chooses, from a log row's entry type, which tabs the detail form shows and what two of them are
 * labelled. It also formats a date and time in long English form with a 12-hour clock. Neither
 * function touches a window or a record buffer.
 */
#include "main/efiling/transaction_form_rules.h"

#include <cstdio>

#include "main/efiling/mail_reply_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::efiling {

TransTabs transTabsFor(std::string_view entryType) {
  const std::string t = rt::clip(entryType);
  TransTabs tabs;
  if (t == "Sent Email") {
    tabs.sent = true;
  } else if (t == "Received Email") {
    tabs.sent = tabs.headers = true;
    tabs.sentLabel = "Received Email";
  } else if (t == "Consentry Received from Client" || t.rfind("Consentry Not Authorised", 0) == 0) {
    tabs.headers = tabs.data = true;
    tabs.dataLabel = "Received Email";
  } else if (t == kEntryRequestSent || t == kEntryAckSent || t == kEntryAckPending || t == kEntryRequestPending) {
    tabs.sent = tabs.consentry = true;
  } else {
    tabs.data = true;
  }
  return tabs;
}

std::string longDateTime(int32_t d, int32_t t) {
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  // A zero date gives an empty string, even when a time is set.
  if (!d) return {};
  const int m = rt::monthOf(d);
  char buf[64];
  const int h = rt::hourOf(t);
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM (13 % 12 = 1). A month outside 1..12 leaves
  // the month name blank.
  std::snprintf(buf, sizeof buf, "%s %d, %04d %d:%02d %s", m >= 1 && m <= 12 ? months[m - 1] : "", rt::dayOf(d),
                rt::yearOf(d), h % 12 == 0 ? 12 : h % 12, rt::minuteOf(t), h < 12 ? "AM" : "PM");
  return buf;
}

}  // namespace tq::efiling
