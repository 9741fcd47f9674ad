/*
 * Decides, without a window or a table, which log entries a bulk archive or restore takes and how
 * a heading click changes a list's order; the window builds an ArchiveCriteria and these functions
 * only read it.
 */
#include "main/efiling/log_archive_rules.h"

#include <cstdlib>

#include "functions/efiling/efiling_log.h"
#include "main/efiling/mail_reply_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::efiling {

ArchiveCriteria defaultArchiveCriteria(int32_t today) {
  ArchiveCriteria c;
  c.ticks[TICK_ACCEPTED] = true;
  // Only dateTo is set, to the same day and month one year back (day 10, month 4 of year Y gives
  // day 10, month 4 of year Y-1); dateFrom stays 0.
  c.dateTo = rt::makeDate(rt::dayOf(today), rt::monthOf(today), rt::yearOf(today) - 1);
  return c;
}

bool companyAdmitted(const ArchiveCriteria& c, int32_t companyId) {
  const std::string id = rt::clip(c.companyId);
  return id == "0" || c.allCompanies || companyId == std::atoi(id.c_str());
}

bool archiveSelects(const ArchiveCriteria& c, int32_t companyId, std::string_view status, int32_t envelope,
                    int32_t formDate) {
  if (!companyAdmitted(c, companyId)) return false;
  const std::string s = rt::clip(status);
  const std::string matches[TICK_COUNT] = {std::string(kConsentryNotSent), std::string(kAwaitingAuthority),
                                           std::string(kNotAuthorised),    std::string(kNotSubmitted),
                                           std::string(kSubmittedAwaiting), std::string(kPending),
                                           parkedStatus(),                  std::string(kRejected),
                                           "Rejected - Resolved",           std::string(kAccepted),
                                           std::string(kCancelled),         ""};
  bool ticked = false;
  // Stops at the first ticked status equal to the clipped text; the last slot, the one for
  // TICK_OTHER, is never compared here.
  for (int i = 0; i < TICK_OTHER && !ticked; ++i) ticked = c.ticks[i] && s == matches[i];
  // 'Other' takes an entry with envelope 0 whose status is none of the four listed, whatever the
  // other ticks say.
  if (!ticked && c.ticks[TICK_OTHER])
    ticked = envelope == 0 && s != kAwaitingAuthority && s != kNotAuthorised && s != kCancelled && s != kConsentryNotSent;
  if (!ticked) return false;
  if (envelope < c.envelopeFrom || envelope > c.envelopeTo) return false;
  // With dateFrom 0, an entry with no form date passes even though dateTo is set; with any other
  // dateFrom it fails.
  if (formDate == 0) return c.dateFrom == 0;
  return formDate >= c.dateFrom && formDate <= c.dateTo;
}

ArchiveOrder afterArchiveHeadingClick(ArchiveOrder order, int clicked) {
  // Company and any column outside 1 to 4 keep the order; e.g. from {DATE, ascending}, a Date
  // click gives descending and a Form click gives Form ascending.
  if (clicked < ARCHCOL_DATE || clicked > ARCHCOL_STATUS) return order;
  if (clicked == order.column) return {clicked, !order.descending};
  return {clicked, false};
}

}  // namespace tq::efiling
