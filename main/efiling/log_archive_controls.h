#pragma once
// The window "Archive eFiling log Entries": its controls, the values they
// show, and the declaration.
#include <cstdint>
#include <string>
#include <vector>

#include "main/common/window_list.h"
#include "main/efiling/log_archive_rules.h"

namespace rt::ui {
class Window;
}

namespace tq {

enum ArchiveEfilingLog_CONTROL {
  ARCH_SHEET = 1, ARCH_TAB_BULK, ARCH_TAB_ENTRIES, ARCH_TICK = 10, ARCH_TICK_ALL = 30, ARCH_UNTICK_ALL,
  ARCH_DATE_FROM, ARCH_DATE_TO, ARCH_ENV_FROM, ARCH_ENV_TO, ARCH_ACTION, ARCH_SCOPE, ARCH_PROGRESS, ARCH_GO,
  ARCH_LIVE, ARCH_ARCHIVED, ARCH_ARCHIVE_ONE, ARCH_RESTORE_ONE, ARCH_TOTALS, ARCH_CLOSE
};

struct ArchiveValues {
  std::vector<int> ticks = std::vector<int>(efiling::TICK_COUNT, 0);
  int32_t dateFrom = 0, dateTo = 0;
  std::string envFrom = "000000", envTo = "999999", action = "Archive", scope, totals;
  // The live and the archived entries, a page at a time, each in its order.
  common::WindowList live, archived;
  efiling::ArchiveOrder liveOrder, archivedOrder;
};

void declareWindow(rt::ui::Window& w, ArchiveValues& v);

}  // namespace tq
