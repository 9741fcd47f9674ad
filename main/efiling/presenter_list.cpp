/*
 * A single-instance browse window over the PRESENTERS table. It lists each presenter with ticks
 * for e-filing and Consentry and supports type-ahead location in the list. A static registration
 * starts it as the "PresenterList" procedure, and an atomic thread id keeps a second call from
 * opening another window. New, Open and Delete are passed to UpdatePresenter through GLOBALREQUEST
 * (1, 2, 3), and GLOBALRESPONSE 1 counts as done. After each request the list is reloaded and a
 * row is selected again. Browse keeps rows, ids and names in parallel, where index i is list row
 * i+1.
 */
#include "main/efiling/presenter_list.h"

#include <atomic>
#include <string>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "main/common/form_rights.h"
#include "main/efiling/presenter_form.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace presenter_list {

bool efilingTick(const PRESENTERS_RECORD& p) { return p.EFILEMETHOD == "XM"; }
// This is the same condition that mailboxRequired applies, so the tick shows when the form demands
// a Consentry mailbox.
bool consentryTick(const PRESENTERS_RECORD& p) { return p.EFILEMETHOD == "XM" && p.USECONSENTRY == 1; }

// Returns true when the key was consumed. A gap of more than 200 clock units, or a clock that went
// backwards, starts a new search. For example, keys at 1300 and 1500 accumulate, but 1300 then
// 1501 resets. Backspace is consumed even on empty text. Control characters and empty input are
// not consumed. Text stops growing at 30 characters, but further keys are still consumed.
bool locatorKey(std::string& text, int32_t& lastKey, int key, const std::string& typed, int32_t now) {
  if (lastKey != 0 && (now < lastKey || now - lastKey > 200)) text.clear();
  lastKey = now;
  if (key == rt::ui::KEY_BACKSPACE) {
    if (!text.empty()) text.pop_back();
    return true;
  }
  if (typed.empty() || static_cast<unsigned char>(typed[0]) < 32) return false;
  if (text.size() < 30) text += typed;
  return true;
}

// Returns the 1-based row of the first upper-cased name at or after the text, the last row if none
// is, and 0 for an empty list. For example, with names ALPHA, BETA, GAMMA, the text "b" gives row
// 2 and "z" gives row 3.
int locatedRow(const std::vector<std::string>& names, std::string_view text) {
  const std::string wanted = rt::upper(text);
  for (size_t i = 0; i < names.size(); ++i)
    if (rt::compareClipped(rt::upper(names[i]), wanted) >= 0) return int(i) + 1;
  return names.empty() ? 0 : int(names.size());
}

}  // namespace presenter_list

namespace {

using namespace rt::ui;
using namespace presenter_list;

constexpr const char* kAccessKey = "Presenter List";
constexpr const char* kRightsList = "Access|Insert|Delete";
enum : uint32_t { RIGHT_ACCESS = 1, RIGHT_INSERT = 2, RIGHT_DELETE = 4 };
constexpr int kInsertKey = 0x2D, kDeleteKey = 0x2E;

// Holds the thread id of the open window, or 0 when no window is open.
std::atomic<int> openThread{0};

struct Browse {
  ListRows rows;
  std::vector<int32_t> ids;
  std::vector<std::string> names;

  void load() {
    std::vector<Row> all;
    ids.clear();
    names.clear();
    // Scanning the table overwrites the PRE buffer, so the buffer is saved here and restored after
    // the loop.
    const PRESENTERS_RECORD keep = PRE;
    PRESENTERS.clear();
    // If positioning on the name key fails, the list stays empty.
    if (PRESENTERS.set(PRE.NAMEKEY) == 0)
      while (PRESENTERS.next() == 0) {
        Row r;
        r.cells = {{PRE.NAME.clip()}, {PRE.COMMENT.clip()}, {"", efilingTick(PRE) ? 1 : 0},
                   {"", consentryTick(PRE) ? 1 : 0}};
        // Without BROWSEBARS, every second row gets a background colour.
        if (!BROWSEBARS && all.size() % 2 == 1)
          for (auto& c : r.cells) c.bg = 0xFFF1EE;
        // The record number lets callForm fetch the row's record again later.
        r.key = PRESENTERS.recordNumber();
        ids.push_back(PRE.ID);
        names.push_back(PRE.NAME.clip());
        all.push_back(std::move(r));
      }
    rows.replace(std::move(all));
    PRE = keep;
  }

  int rowOfId(int32_t id) const {
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) return int(i) + 1;
    // Returns 0 when the id is not present, for example after its record was deleted.
    return 0;
  }
};

void applyRights(Window& w, uint32_t rights, const Browse& b) {
  w.enable(NEW, rights & RIGHT_INSERT);
  // Open and Delete need at least one row, and Delete also needs the delete right.
  w.enable(REMOVE, (rights & RIGHT_DELETE) && !b.rows.empty());
  w.enable(OPEN, !b.rows.empty());
}

}  // namespace

void PresenterList() {
  int expected = 0;
  // On failure, expected receives the owner's thread id. That thread is sent a focus event and
  // this call returns.
  if (!openThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  struct Release {
    // The flag is cleared on every return after the claim, including a refused access.
    ~Release() { openThread = 0; }
  } release;

  uint32_t rights = askRights(kAccessKey, kRightsList);
  if (!(rights & RIGHT_ACCESS)) {
    showAccessRestricted(kAccessKey);
    return;
  }
  rt::TableUse use(PRESENTERS);
  Browse b;
  b.load();
  Window w("Presenters", "PresenterList");
  w.at({0, 0, 300, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE).alertKey(rt::kSetAccessKey);
  w.add(Kind::List, LIST, "", {4, 4, 292, 168})
      .column(Column{.heading = "Name", .width = 120, .tip = "Name"})
      .column(Column{.heading = "", .width = 80, .tip = "Comments"})
      .column(Column{.heading = "eFiling (XML)", .width = 45, .align = Align::Centre, .iconOnly = true,
                     .tip = "eFiling enabled for this presenter"})
      .column(Column{.heading = "Consentry", .width = 40, .align = Align::Centre, .iconOnly = true,
                     .tip = "Consentry enabled for this presenter"})
      .icons({"~TICK.ico"})
      .rows(b.rows)
      .tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.")
      .alertKey(kInsertKey)
      .alertKey(kDeleteKey)
      .alertKey(rt::ui::KEY_MOUSERIGHT)
      .alertKey(rt::ui::KEY_BACKSPACE);
  // Every character key alerts, so the locator receives typing in the list.
  for (int k : rt::ui::characterKeys()) w.control(LIST).alertKey(k);
  w.add(Kind::Button, NEW, "New", {4, 178, 50, 14}).tip("Press to insert a new presenter's details");
  w.add(Kind::Button, OPEN, "Open", {58, 178, 50, 14}).tip("Press to edit/view highlighted presenter's details");
  w.add(Kind::Button, REMOVE, "Delete", {112, 178, 50, 14}).tip("Press to delete highlighted entry");
  w.add(Kind::Button, CLOSE, "Close", {246, 178, 50, 14}).flags(CF_CANCEL).tip("Close screen");
  w.open();
  applyRights(w, rights, b);
  if (!b.rows.empty()) w.selectRow(LIST, 1);
  std::string located;
  int32_t lastKey = 0;

  // Request 1 clears the buffer for a new record. Requests 2 and 3 fetch the selected row by
  // record number and remember its ID, and they return silently if there is no valid selection or
  // the fetch fails.
  auto callForm = [&](int request) {
    int32_t id = 0;
    if (request == 1) {
      if (!(rights & RIGHT_INSERT)) return;
      PRESENTERS.clear();
    } else {
      if (request == 3 && !(rights & RIGHT_DELETE)) return;
      int row = w.selectedRow(LIST);
      if (row < 1 || size_t(row) > b.rows.size()) return;
      if (PRESENTERS.getRecordNumber(b.rows[size_t(row) - 1].key) != 0) return;
      id = PRE.ID;
    }
    GLOBALREQUEST = request;
    UpdatePresenter();
    const bool done = GLOBALRESPONSE == 1;
    // After a save, PRE holds the saved record, so a new presenter's fresh ID is used to find its
    // row.
    if (done && request != 3) id = PRE.ID;
    const int oldRow = w.selectedRow(LIST);
    b.load();
    // After a delete or a cancel the position is kept, capped to the new count. For example,
    // deleting row 5 of 5 selects row 4. After a save, the row holding the ID is selected.
    int row = request == 3 || !done ? std::min<int>(oldRow, int(b.rows.size())) : b.rowOfId(id);
    // A cancelled open prefers the row that still holds its ID.
    if (request != 3 && !done) row = b.rowOfId(id) ? b.rowOfId(id) : row;
    // Row 0 (an empty list, or an ID not found) leaves the selection as it is.
    if (row > 0) w.selectRow(LIST, row);
    applyRights(w, rights, b);
    w.display();
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_GAINFOCUS:
        // The focus event from a second call reloads rights and rows, so changes made meanwhile
        // are shown.
        rights = askRights(kAccessKey, kRightsList);
        w.showWindow(true);
        b.load();
        applyRights(w, rights, b);
        w.display();
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kAccessKey, kRightsList);
        if (e.param == kInsertKey) callForm(1);
        if (e.param == kDeleteKey && !b.rows.empty()) callForm(3);
        // A key the locator consumes ends handling here. Other keys go on to the right-button
        // check.
        if (e.control == LIST && locatorKey(located, lastKey, int(e.param), e.text, rt::clockNow())) {
          if (int row = locatedRow(b.names, located)) w.selectRow(LIST, row);
          break;
        }
        if (e.param == rt::ui::KEY_MOUSERIGHT) {
          const int item = popup(b.rows.empty() ? "New|~Open|~Delete" : "New|Open|Delete");
          // Menu choices are posted as button events, so they go through the same rights and
          // empty-list checks.
          if (item == 1) w.post(rt::EVENT_ACCEPTED, NEW);
          if (item == 2) w.post(rt::EVENT_ACCEPTED, OPEN);
          if (item == 3) w.post(rt::EVENT_ACCEPTED, REMOVE);
        }
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == NEW) callForm(1);
        if ((e.control == OPEN || e.control == LIST) && !b.rows.empty()) callForm(2);
        if (e.control == REMOVE && !b.rows.empty()) callForm(3);
        if (e.control == CLOSE) {
          // The response is set to 1 before the window is asked to close.
          GLOBALRESPONSE = 1;
          w.post(rt::EVENT_CLOSEWINDOW);
        }
        break;
      default: break;
    }
  }
}

namespace {
// The thread parameters are ignored. The procedure takes no input.
const ProcedureRegistration kRegistration("PresenterList", [](const rt::ThreadParameters&) { PresenterList(); });
}  // namespace

}  // namespace tq
