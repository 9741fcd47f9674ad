#pragma once
// The controls of the window "Location of Registers": two tabs, "Post-Oct 09"
// (the inspection location and the records kept there) and "Pre-Oct 09" (the
// old addresses of four registers), each with tabs of its own.
#include "runtime/ui/window.h"

namespace tq::share_capital {

enum RegistersControl {
  LR_SHEET = 1, LR_TAB_SAIL, LR_TAB_RECORDS, LR_TAB_MEMBERS, LR_TAB_DEBENTURES, LR_TAB_SERVICE, LR_TAB_INTERESTS,
  LR_SAIL_TEXT1, LR_SAIL_TEXT2, LR_SAIL_TEXT3, LR_INSERT_PRESENTER, LR_CLEAR, LR_COUNTRY_PROMPT, LR_COUNTRY,
  LR_EDIT_FILED, LR_AD03_HEADING, LR_AD04_HEADING, LR_OK, LR_CANCEL, LR_TAB_POST, LR_POST_SHEET, LR_TAB_PRE,
  LR_PRE_SHEET,
  LR_ADDRESS_BASE = 100,   // + 10 × tab index (0 the inspection location, 1..4 the old addresses) + line (0..4) and prompts + 5
  LR_RECORD_BASE = 200,    // + 4 × record: the check box, its label, the AD03 date, the AD04 date
  LR_OLD_BUTTON_BASE = 300,  // + 10 × old-address tab: insert presenter (+0), clear (+1), caption (+2)
};

void declareRegistersWindow(rt::ui::Window& w);

}  // namespace tq::share_capital
