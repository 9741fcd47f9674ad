#pragma once
// Which e-filing log entries a bulk archive or restore selects: the status
// ticks, envelope numbers and form dates, within the window's company scope.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// The twelve status ticks, in the window's order.
enum ArchiveTick {
  TICK_CONSENTRY_NOT_SENT, TICK_AWAITING, TICK_NOT_AUTHORISED, TICK_NOT_SUBMITTED, TICK_SUBMITTED, TICK_PENDING,
  TICK_PARKED, TICK_REJECTED, TICK_RESOLVED, TICK_ACCEPTED, TICK_CANCELLED, TICK_OTHER, TICK_COUNT
};

struct ArchiveCriteria {
  std::array<bool, TICK_COUNT> ticks{};
  int32_t dateFrom = 0, dateTo = 0;
  int32_t envelopeFrom = 0, envelopeTo = 999999;
  std::string companyId = "0";
  bool allCompanies = true;
};

// The window's starting criteria for `today`: "Accepted" only, up to the same day a year before.
ArchiveCriteria defaultArchiveCriteria(int32_t today);
bool companyAdmitted(const ArchiveCriteria& c, int32_t companyId);

// The columns of the two entry lists, and the order a list shows: a click on
// the heading of another column orders by it ascending, a second click on the
// same heading reverses it; "Company" orders nothing.
enum ArchiveColumn { ARCHCOL_DATE = 1, ARCHCOL_ENVELOPE, ARCHCOL_FORM, ARCHCOL_STATUS, ARCHCOL_COMPANY };
struct ArchiveOrder {
  int column = ARCHCOL_DATE;
  bool descending = false;
};
ArchiveOrder afterArchiveHeadingClick(ArchiveOrder order, int clicked);
bool archiveSelects(const ArchiveCriteria& c, int32_t companyId, std::string_view status, int32_t envelope,
                    int32_t formDate);

}  // namespace tq::efiling
