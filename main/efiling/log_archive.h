#pragma once
// Moving e-filing log entries (an instruction with all its rows) between the
// live log and its archive, each entry in one transaction: it moves whole or
// not at all. Entries take new identifiers in the tables they move to; the
// archive keeps 200 characters of a rejection text.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tq {

enum ArchiveEfilingLog_CONTROL {
  ARCH_SHEET = 1, ARCH_TAB_BULK, ARCH_TAB_ENTRIES, ARCH_TICK = 10, ARCH_TICK_ALL = 30, ARCH_UNTICK_ALL,
  ARCH_DATE_FROM, ARCH_DATE_TO, ARCH_ENV_FROM, ARCH_ENV_TO, ARCH_ACTION, ARCH_SCOPE, ARCH_PROGRESS, ARCH_GO,
  ARCH_LIVE, ARCH_ARCHIVED, ARCH_ARCHIVE_ONE, ARCH_RESTORE_ONE, ARCH_TOTALS, ARCH_CLOSE
};

// The window "Archive eFiling log Entries" for a company ID ("0": all) and the all-companies flag ("1").
void ArchiveEfilingLog(std::string_view companyId, std::string_view allCompanies);

// Moves the live instruction in the EF_LOG_HEADER buffer into the archive.
bool ArchiveLogEntry();
// Moves the archived instruction in the EF_ARCHIVE_HEADER buffer back into the live log.
bool RestoreLogEntry();

namespace efiling {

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
bool archiveSelects(const ArchiveCriteria& c, int32_t companyId, std::string_view status, int32_t envelope,
                    int32_t formDate);

// Archives (or restores) every entry the criteria select; `progress` gets 0..100.
// The number of entries moved.
int moveEntries(const ArchiveCriteria& c, bool archive, const std::function<void(int)>& progress = {});

}  // namespace efiling

}  // namespace tq
