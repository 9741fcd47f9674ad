/*
 * Runs the Presenters window on its own thread: claims the single-instance slot, checks the access
 * right, fills the browse from PRESENTERS, declares and opens the window and loops over its events
 * until accept returns EVENT_NONE. Browse keeps the list rows with index-aligned ids and names, so
 * a row can be found again by presenter id or by the locator. ListWindow dispatches focus, key and
 * accept events; New, Open and Delete all go through callForm, which hands the request to
 * UpdatePresenter through GLOBALREQUEST and GLOBALRESPONSE and reloads the list afterwards.
 */
#include "main/efiling/presenter_list_window.h"

#include <atomic>
#include <string>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/efiling/presenter_form.h"
#include "main/efiling/presenter_list_controls.h"
#include "main/efiling/presenter_list_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"
#include "runtime/ui/toolbar.h"

namespace tq {

namespace {

using namespace rt::ui;

constexpr const char* kPresenterListAccessKey = "Presenter List";
constexpr const char* kPresenterListRights = "Access|Insert|Delete";
enum : uint32_t { PRESENTER_LIST_RIGHT_ACCESS = 1, PRESENTER_LIST_RIGHT_INSERT = 2, PRESENTER_LIST_RIGHT_DELETE = 4 };

// Thread of the running instance, 0 when none; PresenterList claims it by compare-exchange.
std::atomic<int> openThread{0};

struct Browse {
  ListRows rows;
  std::vector<int32_t> ids;
  std::vector<std::string> names;

  // Reads every presenter in NAMEKEY order; each row's key is the table record number, which
  // callForm uses to re-read the record. PRE is saved and restored so the load leaves the record
  // buffer as it found it.
  void load() {
    std::vector<Row> all;
    ids.clear();
    names.clear();
    const PRESENTERS_RECORD keep = PRE;
    PRESENTERS.clear();
    if (PRESENTERS.set(PRE.NAMEKEY) == 0)
      while (PRESENTERS.next() == 0) {
        Row r;
        r.cells = {{PRE.NAME.clip()}, {PRE.COMMENT.clip()}, {"", presenter_list::efilingTick(PRE) ? 1 : 0},
                   {"", presenter_list::consentryTick(PRE) ? 1 : 0}};
        // With BROWSEBARS off, rows at indexes 1, 3, 5 and so on get their own background.
        if (!BROWSEBARS && all.size() % 2 == 1)
          for (auto& c : r.cells) c.bg = 0xFFF1EE;
        r.key = PRESENTERS.recordNumber();
        ids.push_back(PRE.ID);
        names.push_back(PRE.NAME.clip());
        all.push_back(std::move(r));
      }
    rows.replace(std::move(all));
    PRE = keep;
  }

  // 1-based row of the presenter with this id, 0 when it is not listed.
  int rowOfId(int32_t id) const {
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) return int(i) + 1;
    return 0;
  }
};

// Open and Delete need at least one row; New needs only the insert right.
void applyRights(Window& w, uint32_t rights, const Browse& b) {
  w.enable(presenter_list::NEW, rights & PRESENTER_LIST_RIGHT_INSERT);
  w.enable(presenter_list::REMOVE, (rights & PRESENTER_LIST_RIGHT_DELETE) && !b.rows.empty());
  w.enable(presenter_list::OPEN, !b.rows.empty());
}

struct ListWindow {
  Window& w;
  uint32_t rights = 0;
  Browse b;
  std::string located;
  int32_t lastKey = 0;

  // The presenter form for a new, the highlighted or a deleted presenter;
  // the list read again around the presenter it left.
  void callForm(int request) {
    int32_t id = 0;
    // Requests are 1 new, 2 open, 3 delete; a new presenter starts from a cleared buffer, the
    // others re-read the highlighted record and keep its id to find its row after the reload.
    if (request == 1) {
      if (!(rights & PRESENTER_LIST_RIGHT_INSERT)) return;
      PRESENTERS.clear();
    } else {
      if (request == 3 && !(rights & PRESENTER_LIST_RIGHT_DELETE)) return;
      int row = w.selectedRow(presenter_list::LIST);
      // A selection outside the rows or an unreadable record ends the call with nothing done.
      if (row < 1 || size_t(row) > b.rows.size()) return;
      if (PRESENTERS.getRecordNumber(b.rows[size_t(row) - 1].key) != 0) return;
      id = PRE.ID;
    }
    // GLOBALRESPONSE of 1 after UpdatePresenter counts as done; a done New or Open takes the id
    // the form left in PRE.
    GLOBALREQUEST = request;
    UpdatePresenter();
    const bool done = GLOBALRESPONSE == 1;
    if (done && request != 3) id = PRE.ID;
    const int oldRow = w.selectedRow(presenter_list::LIST);
    b.load();
    // After a delete or an unfinished form the old row is kept, clipped to the new count: deleting
    // row 5 of 5 leaves 4 rows and selects row 4. A done New or Open selects the presenter's row.
    int row = request == 3 || !done ? std::min<int>(oldRow, int(b.rows.size())) : b.rowOfId(id);
    // An unfinished New or Open goes back to the kept id's row when that presenter is still
    // listed.
    if (request != 3 && !done) row = b.rowOfId(id) ? b.rowOfId(id) : row;
    if (row > 0) w.selectRow(presenter_list::LIST, row);
    applyRights(w, rights, b);
    w.display();
  }
  void gainedFocus() {
    // Rights are asked again on every regain of focus and the rows reloaded, so changes made
    // elsewhere show here.
    rights = askRights(kPresenterListAccessKey, kPresenterListRights);
    w.showWindow(true);
    b.load();
    applyRights(w, rights, b);
    w.display();
  }
  void keyPressed(const rt::Event& e) {
    if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kPresenterListAccessKey, kPresenterListRights);
    if (e.param == presenter_list::kInsertKey) callForm(1);
    // The delete key does nothing on an empty list; the insert key always goes to callForm, which
    // checks the right.
    if (e.param == presenter_list::kDeleteKey && !b.rows.empty()) callForm(3);
    // When the locator takes the key, the matching row is highlighted and nothing further runs.
    if (e.control == presenter_list::LIST &&
        presenter_list::locatorKey(located, lastKey, int(e.param), e.text, rt::clockNow())) {
      if (int row = presenter_list::locatedRow(b.names, located)) w.selectRow(presenter_list::LIST, row);
      return;
    }
    if (e.param != rt::ui::KEY_MOUSERIGHT) return;
    // Menu choices are reposted as accepted events, so they pass the same checks as the buttons.
    const int item = popup(b.rows.empty() ? "New|~Open|~Delete" : "New|Open|Delete");
    if (item == 1) w.post(rt::EVENT_ACCEPTED, presenter_list::NEW);
    if (item == 2) w.post(rt::EVENT_ACCEPTED, presenter_list::OPEN);
    if (item == 3) w.post(rt::EVENT_ACCEPTED, presenter_list::REMOVE);
  }
  void accepted(const rt::Event& e) {
    if (e.control == presenter_list::NEW) callForm(1);
    // Accepting on the list itself opens the highlighted presenter, as Open does.
    if ((e.control == presenter_list::OPEN || e.control == presenter_list::LIST) && !b.rows.empty()) callForm(2);
    if (e.control == presenter_list::REMOVE && !b.rows.empty()) callForm(3);
    if (e.control == presenter_list::CLOSE) {
      GLOBALRESPONSE = 1;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
};

}  // namespace

void PresenterList() {
  int expected = 0;
  // When the slot is taken, expected now holds the running thread, which is told to regain focus,
  // and this call ends.
  if (!openThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Release empties the slot on every return, the rights refusal below included.
  struct Release {
    ~Release() { openThread = 0; }
  } release;

  const uint32_t rights = askRights(kPresenterListAccessKey, kPresenterListRights);
  if (!(rights & PRESENTER_LIST_RIGHT_ACCESS)) {
    showAccessRestricted(kPresenterListAccessKey);
    return;
  }
  rt::TableUse use(PRESENTERS);
  Window w("Presenters", "PresenterList");
  ListWindow l{w, rights};
  // Rows are loaded before the declaration binds the list to them; rights and the first-row
  // selection follow the open.
  l.b.load();
  declarePresenterListWindow(w, l.b.rows);
  w.open();
  applyRights(w, rights, l.b);
  if (!l.b.rows.empty()) w.selectRow(presenter_list::LIST, 1);
  common::serveList(w, presenter_list::LIST, presenter_list::NEW, presenter_list::OPEN,
                    presenter_list::REMOVE);  // the frame's toolbar works the list
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Events taken by the toolbar or the scroll helper skip the window's own handling.
    if (rt::ui::forwardToolbarButton(w, e) || common::scrollShownRows(w, e, presenter_list::LIST, int(l.b.rows.size())))
      continue;
    if (e.code == rt::EVENT_GAINFOCUS) l.gainedFocus();
    if (e.code == rt::EVENT_ALERTKEY) l.keyPressed(e);
    if (e.code == rt::EVENT_ACCEPTED) l.accepted(e);
  }
}

namespace {
// Lets the procedure be started by the name "PresenterList"; the thread parameters are not used.
const ProcedureRegistration presenterListRegistration("PresenterList",
                                                      [](const rt::ThreadParameters&) { PresenterList(); });
}  // namespace

}  // namespace tq
