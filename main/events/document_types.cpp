// BrowseDoctype ("Document Types", one open at a time) and its form
// UpdateDoctype. A renamed type is carried into the documents that have it;
// a type in use cannot be deleted.
#include "main/events/document_types.h"

#include <atomic>
#include <string>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "main/common/window_list.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/ui/binding.h"
#include "main/preferences/single_record_form.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::doctypes {

namespace {

using rt::ui::Kind;

// The id of the thread running the Document Types list, or 0 when none is open; it allows one list
// at a time.
std::atomic<int> BrowseDoctypeThread{0};

// The type last saved by the form on this thread (the ditto key).
thread_local rt::Text<20> lastSavedName;

// Nothing changes unless the delete is confirmed. RIDelete_Doctype returning 0 is the only success
// and sets GLOBALRESPONSE to 1. A failure is retried for as long as the user answers Yes.
void deleteType() {
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    if (RIDelete_Doctype() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

// The view covers the whole table, with side always 0, and sorts without case. For the high bound,
// the locator pads the typed text with twenty '\x7F' characters so it lands after every name that
// starts with it.
common::PagedView typeView() {
  common::PagedView v;
  v.table = &DOCTYPE;
  v.key = DOCTYP.NAMEKEY;
  v.primeStart = [] { DOCTYPE.clear(); };
  v.side = [] { return 0; };
  v.build = [] {
    rt::ui::Row r;
    rt::ui::Cell c;
    c.text = DOCTYP.NAME.clip();
    r.cells = {c};
    return r;
  };
  v.sortField = [] { return common::SortValue(rt::upper(DOCTYP.NAME.clip())); };
  v.primeLocator = [](const std::string& text, bool high) {
    DOCTYPE.clear();
    std::string t = text;
    if (high) t += std::string(20, '\x7F');
    DOCTYP.NAME = t;
  };
  return v;
}

}  // namespace

}  // namespace tq::doctypes

namespace tq {

// GLOBALRESPONSE starts at 2 and becomes 1 only on a save or delete. Request 1 adds, 2 amends and
// 3 deletes without a window. Any other request gets the "View Record" title, and 6 never writes.
void UpdateDoctype() {
  using namespace doctypes;
  using namespace rt::ui;
  GLOBALRESPONSE = 2;
  const int request = GLOBALREQUEST;
  rt::TableUse types(DOCTYPE), documents(DOCUMENT);
  if (request == 3) {
    deleteType();
    return;
  }
  // The snapshot and the opened name are taken before editing; opened is how both the save step
  // and Cancel tell whether the name was changed.
  RISnap_Doctype();
  const rt::Text<20> opened = DOCTYP.NAME;
  Window w(request == 1 ? "New Document Type" : request == 2 ? "Amending Name" : "View Record", "UpdateDoctype");
  w.at({0, 0, 200, 60}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Prompt, FORM_PROMPT, "Name:", {6, 8, 30, 10});
  rt::ui::bind(w.add(Kind::Entry, FORM_NAME, "", {40, 8, 100, 11}).picture("@s20").alertKey(KEY_CTRL | KEY_OEM_3),
              DOCTYP.NAME);
  w.add(Kind::Button, FORM_OK, "OK", {80, 40, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, FORM_CANCEL, "Cancel", {140, 40, 54, 14}).flags(CF_CANCEL);
  w.open();

  forms::SaveStep step;
  // A new type is written directly with add(). An amendment goes through runSave, which calls
  // RIUpdate_Doctype only when changed() reports a new name.
  step.insertMode = request == 1;
  step.changed = [&opened] { return DOCTYP.NAME.clip() != opened.clip(); };
  step.update = [] { return RIUpdate_Doctype(1); };
  step.label = "Doctype";
  auto save = [&]() {
    // Viewing saves nothing but still lets the window close.
    if (request == 6) return true;
    if (step.insertMode) {
      // A duplicate name gets its own message; any other error shows the error text. Both keep the
      // form open on the name.
      if (DOCTYPE.add() != 0) {
        if (DOCTYPE.errorCode() == rt::kDuplicateKey)
          rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                      "Creates Duplicate", rt::Icon::Exclamation);
        else
          rt::message("An error was experienced during the update of record.  Error: " + DOCTYPE.errorText() + ".",
                      "Record Insert Error", rt::Icon::Exclamation);
        w.select(FORM_NAME);
        return false;
      }
      GLOBALRESPONSE = 1;
      lastSavedName = DOCTYP.NAME;
      return true;
    }
    forms::SaveOutcome o = forms::runSave(step);
    // Saved and Unchanged both count as success. StayOpen keeps the form open, and any other
    // outcome closes it with GLOBALRESPONSE left at 2.
    if (o == forms::SaveOutcome::Saved || o == forms::SaveOutcome::Unchanged) {
      GLOBALRESPONSE = 1;
      lastSavedName = DOCTYP.NAME;
    }
    if (o == forms::SaveOutcome::StayOpen) {
      w.display();
      w.select(FORM_NAME);
      return false;
    }
    return true;
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The alert key fills in the name last saved on this thread, except when viewing.
    if (e.code == rt::EVENT_ALERTKEY && e.control == FORM_NAME && request != 6) {
      DOCTYP.NAME = lastSavedName;
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == FORM_OK) {
      // A close posted with param 1 skips the save question below, since the outcome is already
      // settled.
      if (save()) w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == FORM_CANCEL) ||
               (e.code == rt::EVENT_CLOSEWINDOW && e.param != 1)) {
      // A close from the window frame is held back so that Cancel in the question can keep the
      // form open.
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      bool changed = request != 6 && DOCTYP.NAME.clip() != opened.clip();
      // Only a changed name asks the question; otherwise the form closes as if No were answered.
      unsigned b = changed ? forms::askSaveChanges() : rt::BUTTON_NO;
      if (b == rt::BUTTON_CANCEL) {
        w.select(FORM_NAME);
        continue;
      }
      if (b == rt::BUTTON_YES && !save()) continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    }
  }
}

// Only the first caller sets the thread id from 0. A call from another thread passes focus to the
// open list and returns, and a repeat call on the same thread just returns. Release resets the id
// on every exit.
void BrowseDoctype() {
  using namespace doctypes;
  int running = 0;
  if (!BrowseDoctypeThread.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  struct Release {
    ~Release() { BrowseDoctypeThread = 0; }
  } release;
  using namespace rt::ui;
  rt::TableUse types(DOCTYPE), documents(DOCUMENT);
  common::WindowList list;
  Window w("Document Types", "BrowseDoctype");
  list.window = &w;
  list.control = LIST;
  w.at({0, 0, 220, 220}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::String, INTRO,
        "List of \"Document Types\" previously created. Any new scanned document can be categorised as one of these "
        "types.",
        {6, 4, 208, 20});
  Column c;
  c.heading = "Document Type";
  c.width = 100;
  w.add(Kind::List, LIST, "", {6, 26, 150, 186})
      .column(c)
      .pageLoaded()
      .rows(list.rows)
      .tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.")
      .alertKey(KEY_INSERT)
      .alertKey(KEY_DELETE)
      .alertKey(KEY_CTRL | KEY_ENTER)
      .alertKey(KEY_MOUSERIGHT)
      .alertKey(KEY_APPS)
      .anchor(ANCHOR_GROW);
  w.add(Kind::Button, NEW, "New", {162, 26, 50, 14}).tip("Insert a new Document Description").anchor(ANCHOR_RIGHT);
  w.add(Kind::Button, OPEN, "Open", {162, 44, 50, 14})
      .tip("Edit the highlighted document description")
      .anchor(ANCHOR_RIGHT);
  w.add(Kind::Button, DELETE, "Delete", {162, 62, 50, 14})
      .tip("Delete the highlighted document description")
      .anchor(ANCHOR_RIGHT);
  w.add(Kind::Button, CLOSE, "Close", {162, 198, 50, 14}).tip("Close Window").flags(CF_CANCEL).anchor(ANCHOR_RIGHT);
  w.open();

  auto readFailed = [&] {
    if (!list.pager.readError()) return false;
    RISAVEERROR(DOCTYPE);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Doctype");
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  };
  auto buttons = [&] {
    w.enable(OPEN, !list.empty());
    w.enable(DELETE, !list.empty());
  };
  // fromTop starts again at the first row; otherwise the current position is kept.
  auto load = [&](bool fromTop) {
    list.setView(typeView());
    if (fromTop) list.top();
    else list.reload();
    if (!readFailed()) buttons();
  };
  // Apart from New, the highlighted row is loaded into the buffer before the form is called. After
  // a save the type is read back by name and located in the list; a delete or a failure reloads
  // the list instead.
  auto callForm = [&](int request) {
    if (request != 1 && !list.selectHighlighted()) return;
    if (request == 1) DOCTYPE.clear();
    GLOBALREQUEST = request;
    UpdateDoctype();
    if (GLOBALRESPONSE == 1 && request != 3 && DOCTYPE.get(DOCTYP.NAMEKEY) == 0) {
      list.setView(typeView());
      list.locate(DOCTYPE.recordNumber());
      if (!readFailed()) buttons();
    } else {
      load(false);
    }
  };
  load(true);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (list.take(e)) {
      if (!readFailed()) buttons();
      continue;
    }
    int command = 0;
    if (e.code == rt::EVENT_GAINFOCUS) {
      w.showWindow(true);
      load(false);
    } else if (e.code == rt::EVENT_ALERTKEY && e.control == LIST) {
      int key = int(e.param);
      if (key == KEY_INSERT) command = NEW;
      else if (key == KEY_DELETE) command = DELETE;
      else if (key == (KEY_CTRL | KEY_ENTER)) command = OPEN;
      else if (key == KEY_MOUSERIGHT || key == KEY_APPS) {
        // Open and Delete from the menu are refused while the list is empty, whatever the menu
        // shows.
        bool empty = list.empty();
        int item = popup(empty ? "New|~Open|~Delete" : "New|Open|Delete");
        command = item == 1 ? NEW : item == 2 && !empty ? OPEN : item == 3 && !empty ? DELETE : 0;
      } else if (!e.text.empty()) {
        list.selectHighlighted();
        if (list.pager.typeKey(key, e.text, rt::clockNow())) {
          list.show();
          buttons();
        }
      }
    } else if (e.code == rt::EVENT_ACCEPTED) {
      // A double click on the list counts as Open, on the row that was clicked.
      command = e.control == LIST ? OPEN : e.control;
      if (e.control == LIST && e.param > 0) w.selectRow(LIST, int(e.param));
    }
    switch (command) {
      case NEW: callForm(1); break;
      case OPEN: if (!list.empty()) callForm(2); break;
      case DELETE: if (!list.empty()) callForm(3); break;
      case CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
  }
}

namespace {
// Both are registered by name; neither one reads the thread parameters.
ProcedureRegistration registerBrowse("BrowseDoctype", [](const rt::ThreadParameters&) { BrowseDoctype(); });
ProcedureRegistration registerForm("UpdateDoctype", [](const rt::ThreadParameters&) { UpdateDoctype(); });
}  // namespace

}  // namespace tq
