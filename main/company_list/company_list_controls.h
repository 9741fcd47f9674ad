#pragma once
// The Company List window's declaration: its control and menu ids, the keys it
// alerts, the events it posts to itself, and the routine that declares it.
#include "runtime/core/event.h"
#include "runtime/ui/keys.h"

namespace tq::colist {

// Controls and menu items of the window.
enum Control : int {
  PANEL = 1, SHEET, TAB, LIST, DISPLAYED_PROMPT, DISPLAYED, FILTER_BUTTON, BUSY, TOTAL_PROMPT, TOTAL,
  NEW_BUTTON, OPEN_BUTTON, DELETE_BUTTON, EXIT_BUTTON, FULL_SYNC, FORMATIONS,
  MENU_EMAIL_DATA = 101, MENU_BACKUP, MENU_IMPORT_CSV, MENU_REQUEST_CAC, MENU_IMPORT_MOSKIN, MENU_REPORT_LIST,
  MENU_CROSS_CHECK, MENU_CHECK_TRANSFERS, MENU_SYNC_NOW,
};

// The alert keys of the window (codes of runtime/ui/keys.h): Ctrl+Enter
// opens, Ctrl+Alt+F8 (anywhere in the window) edits the access rights. The
// list also alerts Insert, Delete, Backspace and every key that types a
// character (the locator).
constexpr int KEY_CTRL_ENTER = rt::ui::KEY_CTRL | rt::ui::KEY_ENTER;
constexpr int KEY_CTRL_ALT_F8 = rt::ui::KEY_CTRL | rt::ui::KEY_ALT | rt::ui::KEY_F8;

// Events the window posts to itself.
constexpr int EVENT_RELOAD = rt::EVENT_USER + 1023;  // reload the list (posted after a resize)
constexpr int EVENT_TASK = rt::EVENT_USER + 1;                      // a task of the panel; param = task number

class ListWindow;

// Declares the window of `l`: menus, the list with its columns and keys, the
// counts under it and the buttons.
void declareWindow(ListWindow& l);

}  // namespace tq::colist
