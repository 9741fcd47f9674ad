#pragma once
// What the e-filing detail form decides without a window: which tabs a row
// shows for its entry type, and how it shows the date and time of a sent e-mail.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// Which of the entry-type tabs a row shows, and their labels.
struct TransTabs {
  bool sent = false, consentry = false, headers = false, data = false;
  std::string sentLabel = "Sent Email", dataLabel = "Instruction Data";
};
TransTabs transTabsFor(std::string_view entryType);

// "March 5, 2026 9:08 AM".
std::string longDateTime(int32_t date, int32_t time);

}  // namespace tq::efiling
