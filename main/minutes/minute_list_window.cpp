// The minutes list: the company's minutes by date, read a page at a time
// with a locator on the date and the scroll thumb, New / Open / Delete
// through the minute editor, printing the highlighted minute and the library
// of standard minutes.
#include "main/minutes/minute_list_window.h"

#include <algorithm>
#include <atomic>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minutes.h"
#include "main/common/current_company.h"
#include "main/common/form_rights.h"
#include "main/common/window_list.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/minutes/minute_editor_window.h"
#include "main/minutes/minute_list_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Access key and rights list for askRights; the code tests bit 1 for Access, 2 for Insert and 4
// for Delete.
constexpr const char* kMinutesAccessKey = "Minutes";
constexpr const char* kMinutesRights = "Access|Insert|Delete";

// Thread id of the running minutes list, 0 when none; Minute_list claims it so only one list runs
// per process.
std::atomic<int> minuteListThread{0};

struct MinuteList {
  Window w{"Minutes and Resolutions", "Minute_list"};
  common::WindowList list;
  int32_t company = 0;
  bool descending = false;
  // Rights bits as returned by askRights: 1 access, 2 insert, 4 delete.
  uint32_t rights = 0;
  std::string count = "0", companyName;

  void declare() {
    using namespace minutes;
    // The window alert on kSetAccessKey arrives in handle, which opens the access setting for this
    // window.
    w.at({0, 0, 300, 220}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).alertKey(rt::kSetAccessKey);
    w.menus({MenuItem{ML_MENU_REPORTS, "Forms/Reports", "", "", false, {MenuItem{ML_PRINT, "Print Highlighted Minute"}}}});
    list.window = &w;
    list.control = ML_LIST;
    Control& l = w.add(Kind::List, ML_LIST, "", {4, 4, 230, 180}).anchor(ANCHOR_GROW).pageLoaded().rows(list.rows);
    l.column({.heading = dateHeading(false), .width = 47, .align = Align::Right, .headingAlign = Align::Centre});
    l.column({.heading = "Subject", .width = 174});
    l.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    // These keys reach key() as alert events, which maps them to New, Delete and Open.
    for (int k : {int(KEY_INSERT), int(KEY_DELETE), KEY_CTRL | KEY_ENTER, int(KEY_MOUSERIGHT), int(KEY_APPS)})
      l.alertKey(k);
    // Every character key is alerted so that typing reaches the date locator.
    for (int k : characterKeys()) l.alertKey(k);
    w.add(Kind::Prompt, ML_RECORDS_PROMPT, "Records:", {4, 188, 30, 10}).anchor(ANCHOR_BOTTOM);
    w.add(Kind::String, ML_RECORDS, "", {36, 188, 60, 10}).anchor(ANCHOR_BOTTOM).use(count);
    w.add(Kind::String, ML_COMPANY, "", {4, 202, 230, 10}).anchor(ANCHOR_BOTTOM).use(companyName);
    w.add(Kind::Button, ML_NEW, "New", {240, 4, 56, 14}).tip("Press to insert new minute").anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, ML_OPEN, "Open", {240, 20, 56, 14}).tip("Press to edit/view highlighted entry").anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, ML_DELETE, "Delete", {240, 36, 56, 14}).tip("Press to delete highlighted entry").anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, ML_CLOSE, "Close", {240, 52, 56, 14}).flags(CF_CANCEL).tip("Close screen").anchor(ANCHOR_RIGHT);
    w.add(Kind::Button, ML_STANDARD, "Create / Edit Standard Minutes", {240, 170, 56, 28})
        .tip("Click here to create, amend or delete standard minutes")
        .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  }

  bool insertRight() const { return rights & 2; }
  bool deleteRight() const { return rights & 4; }

  // A read error: the standard warning, and the window closes.
  bool failed() {
    if (!list.pager.readError()) return false;
    RISAVEERROR(MINUTES);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Minutes");
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  }

  // Reads the page again for the company now current (from the top when it
  // changed), around the minute `id` when given, else around the highlighted one.
  bool refresh(int32_t id = 0) {
    using namespace minutes;
    // A change of company, or no view set yet on the first call, makes the list read from the top
    // and not around a minute.
    bool other = company != currentCompanyId() || !list.pager.view().table;
    company = currentCompanyId();
    // The company name is cut to 75 bytes for the status line.
    companyName = COMP_NAME.clip().substr(0, 75);
    // The view captures the company id, so it is rebuilt on each refresh.
    list.setView(minuteView(company));
    list.pager.setDescending(descending);
    w.setHeading(ML_LIST, 1, dateHeading(descending));
    MINUTES.clear();
    MIN.ID = id;
    // When the given id's minute is found the list centres on its record number; otherwise it
    // reloads around the current highlight.
    if (other) list.top();
    else if (id && MINUTES.get(MIN.IDKEY) == 0) list.locate(MINUTES.recordNumber());
    else list.reload();
    if (failed()) return false;
    long n = list.pager.count();
    // A negative count that is not a read error shows as 0.
    if (n < 0 && failed()) return false;
    count = std::to_string(std::max(n, 0L));
    w.display();
    // Button states follow the reloaded list, so this runs after the read.
    buttons();
    return true;
  }

  void buttons() {
    using namespace minutes;
    bool empty = list.empty();
    w.enable(ML_NEW, insertRight());
    w.enable(ML_STANDARD, insertRight());
    w.enable(ML_OPEN, !empty);
    // Delete needs a row and the Delete right; Open needs only a row.
    w.enable(ML_DELETE, !empty && deleteRight());
  }

  // The highlighted minute read again into the buffer; 0 when there is none.
  int32_t reread() {
    // selectHighlighted loads the row's record into MIN; the reread by ID then gives the stored
    // record, or 0 when it is gone.
    if (!list.selectHighlighted()) return 0;
    int32_t id = MIN.ID;
    MINUTES.clear();
    MIN.ID = id;
    return MINUTES.get(MIN.IDKEY) == 0 ? MIN.ID : 0;
  }

  // Request 1 is New, 2 Open and 3 Delete, handed to UpdateMinutes in GLOBALREQUEST;
  // GLOBALRESPONSE 1 means the editor completed it.
  void callEditor(int request) {
    using namespace minutes;
    if (request == 1) {
      MINUTES.clear();
      // A new minute starts from a cleared buffer holding only this company's id.
      MIN.COMPANYID = company;
    } else if (!reread()) {
      return;
    }
    GLOBALREQUEST = request;
    UpdateMinutes();
    bool done = GLOBALRESPONSE == 1;
    // A deleted minute is taken off the page directly, and the refresh then reads around the
    // highlight with id 0.
    if (done && request == 3) list.pager.removeHighlighted();
    // After a completed New or Open the list centres on the MIN.ID the editor left in the buffer.
    refresh(done && request != 3 ? MIN.ID : 0);
    w.select(ML_LIST);
  }

  void print() {
    // TEMP_ID carries the highlighted minute's id, 0 when none, to the PRINT_MINUTE procedure.
    TEMP_ID = reread();
    INSERTMODE = 0;
    startProcedure(proc::PRINT_MINUTE, {}, {}, {}, 25000);
    refresh();
  }

  void key(int k, const std::string& typed) {
    bool empty = list.empty();
    if (k == KEY_MOUSERIGHT || k == KEY_APPS) {
      // On an empty list Open and Delete carry a "~"; each choice is checked again against rights
      // and emptiness before acting.
      int choice = popup(empty ? "New|~Open|~Delete" : "New|Open|Delete");
      if (choice == 1 && insertRight()) callEditor(1);
      if (choice == 2 && !empty) callEditor(2);
      if (choice == 3 && !empty && deleteRight()) callEditor(3);
    } else if (k == KEY_INSERT && insertRight()) {
      callEditor(1);
    } else if (k == KEY_DELETE && !empty && deleteRight()) {
      callEditor(3);
    } else if (k == (KEY_CTRL | KEY_ENTER) && !empty) {
      callEditor(2);
    } else if (!typed.empty() || k == KEY_BACKSPACE) {
      // the locator: the typed date (or day number) and the first minute at or after it
      list.selectHighlighted();
      // The pager gets the current highlight first, then the key with the clock so the locator can
      // time the gap between keys.
      if (list.pager.typeKey(k, typed, rt::clockNow()) && !failed()) {
        list.show();
        buttons();
      }
    }
  }

  void handle(const rt::Event& e) {
    using namespace minutes;
    // WindowList takes the list's own events; a read error they cause still closes the window.
    if (list.take(e)) {
      failed();
      return;
    }
    switch (e.code) {
      case rt::EVENT_OPENWINDOW: refresh(); w.select(ML_LIST); break;
      case rt::EVENT_GAINFOCUS:
        // Rights are asked again on each focus gain, which a second call of Minute_list also
        // posts, and refresh then picks up the company now current.
        rights = askRights(kMinutesAccessKey, kMinutesRights);
        w.showWindow(true);
        refresh();
        break;
      case rt::EVENT_HEADERPRESSED:
        // Only column 1, the date, re-sorts; each press flips the order.
        if (e.control == ML_LIST && e.param == 1) {
          descending = !descending;
          refresh();
        }
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kMinutesAccessKey, kMinutesRights);
        else if (e.control == ML_LIST) key(static_cast<int>(e.param), e.text);
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          case ML_LIST:  // a double click
            // A positive param is the row double-clicked, selected before the editor opens it.
            if (e.param > 0) w.selectRow(ML_LIST, int(e.param));
            if (!list.empty()) callEditor(2);
            break;
          case ML_NEW: if (insertRight()) callEditor(1); break;
          case ML_OPEN: callEditor(2); break;
          case ML_DELETE: if (deleteRight()) callEditor(3); break;
          case ML_PRINT: print(); break;
          case ML_STANDARD:
            // The standard minutes need the Insert right; the list is refreshed either way.
            if (insertRight()) callProcedure(proc::StandardMinList);
            refresh();
            break;
          case ML_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
        }
        break;
    }
  }
};

}  // namespace

void Minute_list() {
  uint32_t rights = askRights(kMinutesAccessKey, kMinutesRights);
  // Without bit 1 (Access) only the access notice shows.
  if (!(rights & 1)) return showAccessRestricted(kMinutesAccessKey);
  int running = 0;
  // The exchange claims the slot when it is 0; if another thread holds it, that thread gets
  // GAINFOCUS and this call returns, and a repeat call from the same thread just returns.
  if (!minuteListThread.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Its destructor frees the slot on every way out of this function.
  struct Release {
    ~Release() { minuteListThread = 0; }
  } release;
  rt::TableUse minutesTable(MINUTES);
  MinuteList l;
  l.rights = rights;
  l.company = currentCompanyId();
  l.declare();
  l.w.open();
  for (;;) {
    rt::Event e = l.w.accept();
    // accept returns EVENT_NONE once the window has closed, which ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    l.handle(e);
  }
}

namespace {
// Registers Minute_list under its name so it can be started as a procedure.
ProcedureRegistration minuteListRegistration("Minute_list", [](const rt::ThreadParameters&) { Minute_list(); });
}  // namespace

}  // namespace tq
