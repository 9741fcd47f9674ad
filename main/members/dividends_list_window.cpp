// "Previous Dividends": the dividends of the current company, the dividend
// form for each, and the dividend documents of the highlighted dividend.
// One window per process; the company form calls it on its own thread.
#include <atomic>
#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "kit/task_panel.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/globals/col.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/common/current_company.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/common/window_list.h"
#include "main/members/dividend_controls.h"
#include "main/members/dividend_mailmerge.h"
#include "main/members/dividend_rules.h"
#include "main/members/dividend_windows.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// Access key and rights names handed to askRights and ds_SetAccess. The code tests bit 1 for
// Access and the two constants below for Insert and Delete.
constexpr const char* kDividendsListAccessKey = "Dividends";
constexpr const char* kDividendsListRights = "Access|Insert|Delete";
constexpr uint32_t kInsertRight = 2, kDeleteRight = 4;

// Holds the thread id of the open list window, or 0 when none is open. Dividends_prev_saved claims
// it by compare-exchange, so a second call only posts GAINFOCUS to the owning thread.
std::atomic<int> listThread{0};

// State of the one open list window. It covers the paged list, the task panel, the rights read at
// open and on each focus, the company shown, the sort direction and the record count.
struct DividendList {
  rt::ui::Window w{"Previous Dividends", "Dividends_prev_saved"};
  common::WindowList list;
  POTaskPanelClass tasks;
  uint32_t rights = 0;
  // The company the list was last read for. refresh compares it with the current company; -1 at
  // open makes the first refresh treat the company as changed.
  int32_t company = 0;
  bool descending = false;
  // The pager's count, floored at 0. availability enables the per-dividend commands only when it
  // is above 0.
  long long total = 0;
  std::string companyName, totalText;

  void declare();
  void buildTasks();
  bool readFailed();
  void count();
  void refresh(bool fromTop);
  void availability();
  void handOver();
  void document(int control);
  void record(int request);
  void popup();
  void headerClicked(long long column);
  void run();
};

void DividendList::declare() {
  using namespace rt::ui;
  w.at({0, 0, 470, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Image, DL_TASKS, "", {4, 4, 130, 222}).anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_BOTTOM);
  w.add(Kind::String, DL_COMPANY, "", {140, 4, 326, 10}).use(companyName).anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT);
  auto col = [](const char* heading, int width, bool right = false) {
    Column c;
    c.heading = heading;
    c.width = width;
    if (right) c.align = Align::Right;
    return c;
  };
  // Each alert key reaches run as EVENT_ALERTKEY. Insert maps to New, Delete to Delete, Ctrl+Enter
  // to Select, and the Apps key to the popup menu.
  w.add(Kind::List, DL_LIST, "", {140, 16, 326, 170})
      .column(col("Date Paid", 44, true))
      .column(col("Reg'd Date", 44, true))
      .column(col("Share Type", 70))
      .column(col("Description", 100))
      .column(col("Diividend/Share", 64, true))
      .pageLoaded()
      .rows(list.rows)
      .alertKey(KEY_INSERT)
      .alertKey(KEY_DELETE)
      .alertKey(KEY_CTRL | KEY_ENTER)
      .alertKey(KEY_APPS)
      .tip("Highlight dividend entry then click on button opposite")
      .anchor(ANCHOR_GROW);
  w.add(Kind::Prompt, DL_COUNT_PROMPT, "Records:", {140, 190, 34, 10}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::String, DL_COUNT, "", {176, 190, 40, 10}).use(totalText).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::String, DL_NOTE, "** Highlight dividend entry then click relevant button in box on left of window **",
        {140, 202, 326, 10})
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, DL_INSERT, "New", {260, 230, 50, 14}).anchor(ANCHOR_BOTTOM | ANCHOR_RIGHT);
  w.add(Kind::Button, DL_CHANGE, "Select", {312, 230, 50, 14}).anchor(ANCHOR_BOTTOM | ANCHOR_RIGHT);
  w.add(Kind::Button, DL_DELETE, "Delete", {364, 230, 50, 14}).anchor(ANCHOR_BOTTOM | ANCHOR_RIGHT);
  w.add(Kind::Button, DL_CLOSE, "Close", {416, 230, 50, 14}).flags(CF_CANCEL).anchor(ANCHOR_BOTTOM | ANCHOR_RIGHT);
  // The document commands: the task panel stands for them and follows their state.
  struct Doc {
    int id;
    const char* text;
    const char* tip;
  };
  const Doc docs[] = {
      {DL_SCHEDULE, "Print Dividend Schedule", "Highlight dividend then click this button to print schedule"},
      {DL_WARRANTS1, "Print Dividend Warrants (Large - 1 per page)",
       "Highlight dividend then click this button to print warrants (1 per A4 page)"},
      {DL_WARRANTS3, "Print Dividend Warrants (Small - 3 per page)",
       "Highlight dividend then click this button to print warrants (3 per A4 page)"},
      {DL_WARRANTSCOMPOSITE, "Print Dividend Warrants (Annual)",
       "Highlight dividend then click this button to print warrants (1 per A4 page)"},
      {DL_WAIVER, "Print Deeds of Waiver", "Highlight dividend then click this button to print deeds of waiver"},
      {DL_MAILMERGE, "Mailmerge Dividends",
       "Highlight dividend then click this button to output warrant data\nto a mailmerge file.  You may then merge "
       "the data with your own\ndesign of dividend warrant/tax voucher."},
      {DL_HISTORY, "Print Dividend History", "Click this button to print dividend history"},
  };
  // The document buttons are 10 by 10 flat buttons at y 250, the window's own height. They step 12
  // to the right from x 4 (4, 16, 28 and so on).
  int x = 4;
  for (const auto& d : docs) {
    w.add(Kind::Button, d.id, d.text, {x, 250, 10, 10}).tip(d.tip).flags(CF_FLAT).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
    x += 12;
  }
}

void DividendList::buildTasks() {
  // Uses colour groups 1, 2 and 4. The disabled task text falls back to grey 112,112,112 when the
  // COL value is 0.
  tasks.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, -1, -1);
  tasks.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                    COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  tasks.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                    COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT,
                    COL::TASKPANEL_TASKS_DISABLED ? COL::TASKPANEL_TASKS_DISABLED
                                                  : int32_t(rt::ui::rgb(112, 112, 112)));
  tasks.SETFONT("MS Sans Serif", 13);
  // Dividends_prev_saved calls this after declare and w.open, so the DL_TASKS image control exists
  // when the panel is bound to it.
  tasks.INIT(DL_TASKS);
  const int32_t header = tasks.ADDHEADER("Actions", 0, true, "F_comp.ico");
  tasks.SETALWAYSEXPANDED(header);
  const std::pair<int, const char*> entries[] = {
      {DL_SCHEDULE, "F_copy.ico"}, {DL_WARRANTS1, "F_doc1.ico"}, {DL_WARRANTS3, "F_doc1.ico"},
      {DL_WARRANTSCOMPOSITE, "F_doc1.ico"}, {DL_WAIVER, "F_doc1.ico"}, {DL_MAILMERGE, "F_disk.ico"},
  };
  // Six tasks carry the document buttons' control ids with empty text. A spacer then sets History
  // apart as the last task.
  for (auto [control, icon] : entries) tasks.ADDTASK(header, "", control, true, icon);
  tasks.ADDTASK(header, "", 0, false, {}, false, 0, true);  // a spacer
  tasks.ADDTASK(header, "", DL_HISTORY, true, "F_doc2.ico");
  tasks.REFRESH();
}

bool DividendList::readFailed() {
  // Callers in run ignore the result and carry on; the posted close ends the window.
  if (!list.pager.readError()) return false;
  STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Dividends");
  w.post(rt::EVENT_CLOSEWINDOW);
  return true;
}

void DividendList::count() {
  total = list.pager.count();
  // A negative count, such as -1, shows as 0 and disables every command that needs a row.
  if (total < 0) total = 0;
  totalText = std::to_string(total);
}

// Reads the list again (for the company now current), counts it and sets
// what may be pressed.
void DividendList::refresh(bool fromTop) {
  const int32_t now = currentCompanyId();
  // A changed company invalidates the old position. The name is reread and the read forced back to
  // the top of the new company's list.
  if (now != company) {
    company = now;
    companyName = COMP_NAME.clip();
    fromTop = true;
  }
  // The view and sort direction are set before every read. top() starts at the first row, and
  // reload() keeps the current position.
  list.setView(dividendListView(company));
  list.pager.setDescending(descending);
  if (fromTop ? !list.top() : !list.reload()) {
    readFailed();
    return;
  }
  count();
  availability();
  w.display();
}

void DividendList::availability() {
  // Printing and Select need at least one row. Annual warrants stay enabled even on an empty list.
  // Insert depends only on the right, and Delete needs both rows and the right.
  const bool any = total > 0;
  for (int id : {DL_SCHEDULE, DL_WARRANTS1, DL_WARRANTS3, DL_HISTORY, DL_WAIVER, DL_MAILMERGE}) w.enable(id, any);
  w.enable(DL_WARRANTSCOMPOSITE, true);
  w.enable(DL_INSERT, (rights & kInsertRight) != 0);
  w.enable(DL_CHANGE, any);
  w.enable(DL_DELETE, any && (rights & kDeleteRight) != 0);
  // Refreshing the panel lets its tasks follow the buttons just enabled or disabled.
  tasks.REFRESH();
}

// The highlighted dividend into the print globals, in the order the documents read them.
void DividendList::handOver() {
  TO_DATE = DIV.REGISTERED_DATE;
  WARRANT_PAY_DATE = DIV.DATE;
  WARRANT_DESCRIPTION = DIV.DESCRIPTION.view();
  WARRANT_RATE = DIV.RATE.value();
  WARRANT_TAX_RATE = DIV.TAXRATE.value();
  WARRANT_SIGNED_BY = DIV.SIGNED_BY.view();
  WARRANT_COMMENTS = DIV.NARRATIVE.str();
  WARRANT_SHARE_TYPEID = DIV.SHARETYPEID;
  DIVIID = DIV.DIVIID;
}

void DividendList::document(int control) {
  // History covers the whole company and needs no row. Every other document needs a highlighted
  // row and quietly does nothing without one.
  if (control != DL_HISTORY) {
    if (!list.selectHighlighted()) return;
    handOver();
  }
  switch (control) {
    case DL_SCHEDULE: callProcedure(proc::PRINT_DIVIDEND_LIST); break;
    case DL_WARRANTS1: Dividend_Warrant_Margins(); break;
    case DL_WARRANTS3: Small_Dividend_Warrant_Margins(); break;
    case DL_WARRANTSCOMPOSITE: Annual_Dividend_Warrants(); break;
    case DL_WAIVER: callProcedure(proc::PRINT_DEEDSOFWAIVER); break;
    case DL_MAILMERGE: DividendsMailmergeExport(); break;
    case DL_HISTORY: callProcedure(proc::PRINT_DIVI_HISTORY_COMPANY, ""); break;
  }
  // Rereads the list after each document, keeping the current position.
  refresh(false);
}

// New, Select or Delete through the dividend form on this thread.
void DividendList::record(int request) {
  // Requests are 1 New, 2 Select and 3 Delete. The rights are checked here because the Insert and
  // Delete keys call record whatever the buttons' state.
  if (request == 1 && !(rights & kInsertRight)) return;
  if (request == 3 && !(rights & kDeleteRight)) return;
  if (request != 1 && !list.selectHighlighted()) return;
  if (request == 1) {
    // A new dividend starts from a cleared buffer tied to the shown company.
    DIVIDENDS.clear();
    DIV.COID = company;
  }
  for (;;) {  // following the toolbar's moves from dividend to dividend
    using namespace common;
    // The request is handed to UpdateDividends through GLOBALREQUEST. The toolbar move comes back
    // in VCRREQUEST, which is zeroed before the call and again after reading it.
    GLOBALREQUEST = request;
    VCRREQUEST = 0;
    {
      // The record moves are offered only for the duration of this one UpdateDividends call.
      RecordMovesOffered offer;
      UpdateDividends();
    }
    const int move = VCRREQUEST;
    VCRREQUEST = 0;
    // No move, or a delete, ends the loop; a delete is never followed.
    if (move == MOVE_NONE || request == 3) break;
    // An Insert move, or Next while inserting, starts another new dividend.
    if (move == MOVE_INSERT || (move == MOVE_NEXT && request == 1)) {
      request = 1;
      DIVIDENDS.clear();
      DIV.COID = company;
      continue;
    }
    list.setView(dividendListView(company));
    // The other moves step the pager from the record just saved, or from the current position when
    // the form was not completed. The loop then continues as a Select, and stops when the move
    // cannot be made.
    if (!followRecordMove(list.pager, move, GLOBALRESPONSE == 1 ? DIVIDENDS.recordNumber() : 0)) break;
    request = 2;
  }
  const bool completed = GLOBALRESPONSE == 1;
  // A completed insert or change positions the list on the saved record. A delete or cancel
  // rereads from the old position.
  if (completed && request != 3) {
    const int64_t at = DIVIDENDS.recordNumber();
    list.setView(dividendListView(company));
    list.locate(at);
    readFailed();
    count();
    availability();
    w.display();
  } else {
    refresh(false);
  }
}

void DividendList::popup() {
  const bool any = !list.empty();
  // An empty list offers Select and Delete marked with "~". The choice is still checked against
  // `any` below.
  const int chosen = rt::ui::popup(any ? "New|Select|Delete" : "New|~Select|~Delete");
  if (chosen == 1) record(1);
  else if (chosen == 2 && any) record(2);
  else if (chosen == 3 && any) record(3);
}

void DividendList::headerClicked(long long column) {
  // Only the Date Paid column sorts. Each click flips the direction, swaps the heading suffix and
  // rereads from the top.
  if (column != 1) return;
  descending = !descending;
  w.setHeading(DL_LIST, 1, std::string("Date Paid") + (descending ? "\xC2\xAB" : "\xC2\xBB"));
  refresh(true);
}

void DividendList::run() {
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE from accept ends the loop and so the window.
    if (e.code == rt::EVENT_NONE) break;
    if (rt::ui::forwardToolbarButton(w, e)) continue;
    // The list's own events go to list.take; after them only a read error is checked.
    if (list.take(e)) {
      readFailed();
      continue;
    }
    switch (e.code) {
      case rt::EVENT_GAINFOCUS:
        // A gained focus also arrives from a second call of Dividends_prev_saved. The rights are
        // reread and the list refreshed, so a change of company or of rights shows up.
        w.showWindow(true);
        rights = askRights(kDividendsListAccessKey, kDividendsListRights);
        refresh(false);
        break;
      case rt::EVENT_HEADERPRESSED: headerClicked(e.param); break;
      case rt::EVENT_ALERTKEY:
        // kSetAccessKey opens the rights setup for this window's key and names.
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kDividendsListAccessKey, kDividendsListRights);
        else if (e.param == rt::ui::KEY_INSERT) record(1);
        else if (e.param == rt::ui::KEY_DELETE && !list.empty()) record(3);
        else if (e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_ENTER) && !list.empty()) record(2);
        else if (e.param == rt::ui::KEY_APPS) popup();
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          case DL_LIST:
            // A positive param names the row clicked, which is highlighted before Select opens it.
            if (e.param > 0) w.selectRow(DL_LIST, int(e.param));
            if (!list.empty()) record(2);
            break;
          case DL_INSERT: record(1); break;
          case DL_CHANGE: if (!list.empty()) record(2); break;
          case DL_DELETE: if (!list.empty()) record(3); break;
          case DL_CLOSE: w.close(); break;
          case DL_SCHEDULE: case DL_WARRANTS1: case DL_WARRANTS3: case DL_WARRANTSCOMPOSITE: case DL_WAIVER:
          case DL_MAILMERGE: case DL_HISTORY:
            document(e.control);
            break;
        }
        break;
      default: break;
    }
  }
}

}  // namespace

void Dividends_prev_saved() {
  uint32_t rights = askRights(kDividendsListAccessKey, kDividendsListRights);
  // Bit 1 is the Access right; without it the window never opens.
  if (!(rights & 1)) {
    showAccessRestricted(kDividendsListAccessKey);
    return;
  }
  int running = 0;
  if (!listThread.compare_exchange_strong(running, rt::thisThread())) {
    rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  struct Release {
    ~Release() { listThread = 0; }
  } release;
  // Declared after `release`, so these tables are given up before listThread is cleared to 0.
  rt::TableUse dividends(DIVIDENDS), classes(SHARETYPES);
  DividendList l;
  l.rights = rights;
  // The list must know its window and control before declare binds its rows to DL_LIST.
  l.list.window = &l.w;
  l.list.control = DL_LIST;
  l.declare();
  l.w.open();
  // The frame's record toolbar works the list: its New, Select and Delete, and its moves.
  rt::ui::setToolbarTarget(l.w, DL_LIST, DL_INSERT, DL_CHANGE, DL_DELETE);
  rt::ui::enableToolbar(l.w, {rt::ui::TOOLBAR_INSERT, rt::ui::TOOLBAR_CHANGE, rt::ui::TOOLBAR_DELETE,
                              rt::ui::TOOLBAR_TOP, rt::ui::TOOLBAR_PAGEUP, rt::ui::TOOLBAR_UP, rt::ui::TOOLBAR_DOWN,
                              rt::ui::TOOLBAR_PAGEDOWN, rt::ui::TOOLBAR_BOTTOM});
  l.buildTasks();
  // The first heading carries the suffix for ascending order, matching descending false.
  l.w.setHeading(DL_LIST, 1, "Date Paid\xC2\xBB");
  l.company = -1;  // read for the current company
  l.refresh(true);
  l.run();
}

namespace {
// Registers the window under its procedure name; the thread parameters are not used.
ProcedureRegistration dividendsListRegistration(proc::Dividends_prev_saved,
                                   [](const rt::ThreadParameters&) { Dividends_prev_saved(); });
}  // namespace

}  // namespace tq
