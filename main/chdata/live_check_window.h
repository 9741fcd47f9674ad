#pragma once
// "Companies House Live Data Check": own and Companies House values side by
// side, the differences coloured, and the update of the ticked rows.
#include "main/chdata/live_check_rules.h"

namespace tq::chdata {

enum LiveCheckControl {
  LCW_SHEET = 1,
  LCW_TAB,
  LCW_OWN_HEADING,
  LCW_CH_HEADING,
  LCW_REGNO_PROMPT,
  LCW_OWN_REGNO,
  LCW_CH_REGNO,
  LCW_STATUS_GROUP,
  LCW_STATUS,
  LCW_STATUS_TEXT,
  LCW_STATUS_TEXT2,
  LCW_STATUS_ICON,
  LCW_PRESENTER_NOTE,
  LCW_UPDATE_GROUP,
  LCW_UPPERCASE,
  LCW_UPDATE,
  LCW_PRINT,
  LCW_DETAILED,
  LCW_CLOSE,
  // Per row: prompt, own value, Companies House value, update box, date warning.
  LCW_ROW_FIRST = 100,
};
constexpr int lcwPrompt(int row) { return LCW_ROW_FIRST + row * 5; }
constexpr int lcwOwn(int row) { return LCW_ROW_FIRST + row * 5 + 1; }
constexpr int lcwCh(int row) { return LCW_ROW_FIRST + row * 5 + 2; }
constexpr int lcwBox(int row) { return LCW_ROW_FIRST + row * 5 + 3; }
constexpr int lcwWarning(int row) { return LCW_ROW_FIRST + row * 5 + 4; }

// Mode 0 of the check: returns after "Update" (the ticked rows applied) or "Close".
void liveCheckWindow(const LivePrepared& p, LiveComparison& c, bool readOnly);

}  // namespace tq::chdata
