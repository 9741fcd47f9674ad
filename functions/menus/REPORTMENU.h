#pragma once
// REPORTMENU: the window "Forms/Reports", a menu of the entries the caller put
// in the thread's REPORTS table (in REP:ORDER order) with the highlighted
// entry's description underneath. Entries with REP:ID 0 are headings or
// separators and cannot be chosen. Runs on the caller's thread; also known by
// the name "REPORTMENU".
#include <cstdint>

namespace tq {

enum REPORTMENU_CONTROL {
  REPORTMENU_SHEET = 1,
  REPORTMENU_TAB,
  REPORTMENU_LISTPROMPT,
  REPORTMENU_LIST,
  REPORTMENU_DESCRIPTIONPROMPT,
  REPORTMENU_BOX,
  REPORTMENU_DESCRIPTION,
  REPORTMENU_SELECT,
  REPORTMENU_CLOSE,
};

// The grey of entries that cannot be chosen.
constexpr int32_t REPORTMENU_HEADINGCOLOUR = 229 | (229 << 8) | (229 << 16);

// Returns the REP:ID of the chosen entry, or 0 when the window was closed
// without a choice. The result is also left in GLOBALRESPONSE, and the REPORTS
// buffer holds the chosen row (cleared when there is none). The rows stay.
int32_t REPORTMENU();

}  // namespace tq
