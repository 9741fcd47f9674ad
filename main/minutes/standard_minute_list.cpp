// StandardMinList: the standard minutes by name, whatever the letter case;
// typing finds a name.
#include <algorithm>
#include <vector>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/stdmin.h"
#include "main/common/form_rights.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/minutes/minute_list_rules.h"
#include "main/minutes/standard_minutes_window.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

constexpr const char* kStandardListAccessKey = "StandardMinList";
// The bits returned by askRights follow this order: 1 Access, 2 Insert, 4 Edit, 8 Delete, as the
// checks below use them.
constexpr const char* kStandardListRights = "Access|Insert|Edit|Delete";

// names runs parallel to the list rows. selectedRow is 1-based, so row r is names[r - 1], and row
// 0 means nothing is selected.
struct StandardList {
  Window w{"List of Standard Minutes", "StandardMinList"};
  ListRows rows;
  std::vector<std::string> names;
  minutes::TypedText locator;
  uint32_t rights = 0;

  void declare() {
    using namespace minutes;
    w.at({0, 0, 200, 180}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).alertKey(rt::kSetAccessKey);
    Control& list = w.add(Kind::List, SL_LIST, "", {4, 4, 130, 170}).anchor(ANCHOR_GROW).rows(rows);
    list.column({.heading = "Standard Minutes", .width = 80});
    list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    // Besides these keys, every character key from characterKeys is an alert key so that typing
    // can find a name.
    for (int k : {int(KEY_INSERT), int(KEY_DELETE), KEY_CTRL | KEY_ENTER, int(KEY_MOUSERIGHT), int(KEY_APPS)})
      list.alertKey(k);
    for (int k : characterKeys()) list.alertKey(k);
    w.add(Kind::Button, SL_NEW, "New", {140, 4, 56, 14}).anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, SL_OPEN, "Open", {140, 20, 56, 14}).anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, SL_DELETE, "Delete", {140, 36, 56, 14}).anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, SL_CLOSE, "Close", {140, 160, 56, 14}).flags(CF_CANCEL).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  }

  // It reselects `keep` if given, otherwise the name highlighted now, and otherwise row 1. For
  // example, after deleting the third of three names, that name is no longer found and row 1 is
  // chosen. It returns false and closes the window on a read error.
  bool refresh(const std::string& keep = {}) {
    using namespace minutes;
    std::string current = keep;
    int row = w.selectedRow(SL_LIST);
    if (current.empty() && row > 0 && row <= static_cast<int>(names.size())) current = names[row - 1];
    names.clear();
    STDMIN_RECORD saved = STDMIN.record;
    int rc = STDMIN.set();
    while (rc == 0 && (rc = STDMIN.next()) == 0) names.push_back(STDMIN.NAME.clip());
    // Restores the buffer so the scan leaves STDMIN as it found it.
    STDMIN.record = saved;
    if (rc != rt::kRecordNotAvailable) {
      RISAVEERROR(STDMIN);
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Stdmin");
      w.post(rt::EVENT_CLOSEWINDOW);
      return false;
    }
    // Names are compared upper-cased, and the stable sort keeps file order among names that differ
    // only in case.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return rt::upper(a) < rt::upper(b); });
    std::vector<Row> out;
    int select = names.empty() ? 0 : 1;
    for (size_t i = 0; i < names.size(); ++i) {
      // When BROWSEBARS is 0, every second row (i = 1, 3, …) gets a tinted background.
      Colour bg = BROWSEBARS == 0 && i % 2 == 1 ? rgb(238, 241, 255) : COLOUR_NONE;
      out.push_back({{{names[i], 0, COLOUR_NONE, bg}}, static_cast<long long>(i)});
      if (names[i] == current) select = static_cast<int>(i) + 1;
    }
    rows.replace(std::move(out));
    w.display();
    w.selectRow(SL_LIST, select);
    bool empty = names.empty();
    // New depends only on the Insert right. Open and Delete also need at least one name.
    w.enable(SL_NEW, rights & 2);
    w.enable(SL_OPEN, !empty && (rights & 4));
    w.enable(SL_DELETE, !empty && (rights & 8));
    return true;
  }

  // Fetches the highlighted name by NAMEKEY into STDMIN. It returns false when no row is
  // highlighted or the fetch fails.
  bool reread() {
    using namespace minutes;
    int row = w.selectedRow(SL_LIST);
    if (row <= 0 || row > static_cast<int>(names.size())) return false;
    STDMIN.clear();
    STDMIN.NAME = names[row - 1];
    return STDMIN.get(STDMIN.NAMEKEY) == 0;
  }

  // Request codes match the popup order: 1 New, 2 Open (amend), 3 Delete. Each is refused without
  // its right. After the form returns, a successful add or amend reselects the saved name;
  // otherwise refresh keeps the current highlight.
  void callForm(int request) {
    using namespace minutes;
    if (request == 1 && !(rights & 2)) return;
    if (request == 2 && !(rights & 4)) return;
    if (request == 3 && !(rights & 8)) return;
    if (request == 1) STDMIN.clear();
    else if (!reread()) return;
    GLOBALREQUEST = request;
    UpdateStdmin();
    refresh(GLOBALRESPONSE == 1 && request != 3 ? STDMIN.NAME.clip() : std::string());
    w.select(SL_LIST);
  }

  void key(int k, const std::string& typed) {
    using namespace minutes;
    // The locator takes typed characters first. rowAtOrAfter returns a 0-based index, hence the +
    // 1.
    if (locator.type(k, typed, rt::clockNow())) {
      if (!names.empty()) w.selectRow(SL_LIST, rowAtOrAfter(names, locator.text, false) + 1);
    } else if (k == KEY_MOUSERIGHT || k == KEY_APPS) {
      // The popup choice is passed straight to callForm as the request code. When the list is
      // empty, any choice but New is dropped.
      int choice = popup(names.empty() ? "New|~Open|~Delete" : "New|Open|Delete");
      if (choice >= 1 && (choice == 1 || !names.empty())) callForm(choice);
    } else if (k == KEY_INSERT) {
      callForm(1);
    } else if (k == KEY_DELETE && !names.empty()) {
      callForm(3);
    } else if (k == (KEY_CTRL | KEY_ENTER) && !names.empty()) {
      callForm(2);
    }
  }

  void handle(const rt::Event& e) {
    using namespace minutes;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW: refresh(); w.select(SL_LIST); break;
      // Regaining focus re-reads the rights and the list, so changes made in other windows show on
      // return.
      case rt::EVENT_GAINFOCUS: rights = askRights(kStandardListAccessKey, kStandardListRights); refresh(); break;
      case rt::EVENT_ALERTKEY:
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kStandardListAccessKey, kStandardListRights);
        else if (e.control == SL_LIST) key(static_cast<int>(e.param), e.text);
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          // Accepting the list itself, by double-click or Enter, opens the highlighted minute for
          // amending.
          case SL_LIST: if (!names.empty()) callForm(2); break;
          case SL_NEW: callForm(1); break;
          case SL_OPEN: callForm(2); break;
          case SL_DELETE: callForm(3); break;
          case SL_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
        }
        break;
    }
  }
};

}  // namespace

void StandardMinList() {
  uint32_t rights = askRights(kStandardListAccessKey, kStandardListRights);
  // Without the Access bit it only shows the restriction and never opens the table or the window.
  if (!(rights & 1)) return showAccessRestricted(kStandardListAccessKey);
  rt::TableUse table(STDMIN);
  StandardList l;
  l.rights = rights;
  l.declare();
  l.w.open();
  for (;;) {
    rt::Event e = l.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    l.handle(e);
  }
  // GLOBALRESPONSE is 1 however the list is closed.
  GLOBALRESPONSE = 1;
}

namespace {
// Registers the list under "StandardMinList" so it can be started by name; the thread parameters
// are ignored.
ProcedureRegistration standardMinuteListRegistration("StandardMinList", [](const rt::ThreadParameters&) { StandardMinList(); });
}  // namespace

}  // namespace tq
