#pragma once
// BULKDELETEFILINGACTION: the window "Bulk Delete Filing Action Reminders"
// of the reminders browse: a cut-off date and a mode, a warning, then the
// deletion by BULKDELETEFIA_PROCESS.
#include <string_view>

namespace tq {

// Control numbers of the window.
enum BULKDELETEFILINGACTION_CONTROL {
  BULKDELETEFIA_PROMPT = 1,
  BULKDELETEFIA_TODATE,
  BULKDELETEFIA_CALENDAR,
  BULKDELETEFIA_MODE,          // option: "1" conversion reminders only, "0" all but annual returns
  BULKDELETEFIA_CONVERTONLY,   // its radio buttons
  BULKDELETEFIA_ALL,
  BULKDELETEFIA_OK,
  BULKDELETEFIA_CANCEL,
  BULKDELETEFIA_SHEET,
  BULKDELETEFIA_TAB,
};

// `sortOrder` and `id` name the owner the browse lists ("COM", "PER", "DIR",
// "MEM" and its reference); any other order means every reminder.
void BULKDELETEFILINGACTION(std::string_view sortOrder, std::string_view id);

}  // namespace tq
