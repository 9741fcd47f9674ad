#pragma once
// Company_List: the main window of the program, the list of client companies
// with its sort orders, paging and locator, filter and counts, recently viewed
// companies, commands, task panel, timer and life cycle. One instance runs at
// a time, on its own thread; a second start brings it forward.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "main/company_list/company_pager.h"
#include "runtime/core/event.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

void Company_List();

// The thread of the running Company List, 0 when none runs.
inline std::atomic<int> COMPANY_LIST_THREAD{0};

}  // namespace tq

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

// Rights of the access key "Company List".
enum Right : unsigned { RIGHT_ACCESS = 1, RIGHT_INSERT = 2, RIGHT_DELETE = 4, RIGHT_FORMATION = 8, RIGHT_IMPORT = 16 };

// How the list asks for the user's rights (the user-rights layer); all
// rights until one is installed.
using RightsQuery = unsigned (*)();
void setRightsQuery(RightsQuery query);
unsigned companyListRights();

// The heading text with the sort mark in front: » ascending, « descending.
std::string markedHeading(const std::string& heading, bool descending);

// The locator of the twenty orders: typed text per order and the time of the
// last selection change; a key more than 2 seconds after it starts afresh.
class Locator {
 public:
  // Applies one key (a code of runtime/ui/keys.h) and the text it typed to
  // the order's text: Backspace takes off the last character, a typed text
  // is appended (up to 30 characters; characters below a blank ignored).
  // False when the key is ignored.
  bool key(int order, int key, const std::string& typed, int32_t clockNow);
  const std::string& text(int order) const { return texts_[size_t(order - 1)]; }
  void clear(int order) { texts_[size_t(order - 1)].clear(); }
  void clearAll();
  void selectionChanged(int32_t clockNow) { lastChange_ = clockNow; }

 private:
  std::string texts_[kOrders];
  int32_t lastChange_ = 0;
};

}  // namespace tq::colist
