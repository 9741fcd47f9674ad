#pragma once
// Minute_list: the window "Minutes and Resolutions" of the company in COID,
// one per process; a second opening brings it forward for the company then current.
#include <atomic>

namespace tq {

void Minute_list();

namespace minutes {
// Control ids of the list window.
enum MinuteListControl {
  ML_LIST = 1, ML_RECORDS_PROMPT, ML_RECORDS, ML_COMPANY, ML_NEW, ML_OPEN, ML_DELETE, ML_CLOSE, ML_STANDARD,
  ML_MENU_REPORTS, ML_PRINT,
};
}  // namespace minutes

}  // namespace tq
