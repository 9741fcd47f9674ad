/*
 * Serves both name tables, types and categories, through one descriptor, NameTable, which carries
 * the table, its name field and key, the window titles and the integrity snap, update and delete
 * functions. browseNames shows a one-column paged list over the name key. For Insert, Change or
 * Delete it calls the descriptor's form procedure, passing the request in GLOBALREQUEST and
 * reading the outcome from GLOBALRESPONSE. updateName is that form procedure: it deletes through
 * the delete function, adds new records directly and writes changed names through the update
 * function. Both keep FORMS_STANDARD open alongside the name table while they run.
 */
#include "forms/name_lists.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/settings/forms_categories.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_types.h"
#include "forms/record_form.h"
#include "main/common/window_list.h"
#include "main/integrity/forms_relations.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

namespace name_list {
// Control identifiers for the list window and, from 20 on, for the record form.
enum : int { SHEET = 1, TAB, LIST, INSERT, CHANGE, DELETE, CLOSE, NAME_PROMPT = 20, NAME, OK, CANCEL };
}  // namespace name_list

// Describes one name table. types() and categories() fill it, so the list and form code never name
// a table directly.
struct NameTable {
  rt::Table* table;
  rt::Text<100>* name;
  int key;
  const char* title;       // of the list window
  const char* heading;     // of its column
  const char* listName;    // window procedure names (geometry sections)
  const char* formName;
  rt::Text<100>* history;  // the name the form last completed
  // Called first in updateName, before any request is handled.
  void (*snap)();
  // Returns 0 when the change is written and 2 when the form must stay open; complete passes it 1.
  unsigned char (*update)(unsigned char);
  // Returns 0 when the record is deleted; confirmAndDelete treats any other value as an error.
  unsigned char (*remove)();
  void (*form)();
};

// A function-local static, so each table keeps its last completed name across calls; updateName
// restores it on the entry's alert key.
rt::Text<100>& typeHistory() {
  static rt::Text<100> h;
  return h;
}
rt::Text<100>& categoryHistory() {
  static rt::Text<100> h;
  return h;
}

// Builds a new descriptor on every call. It holds only pointers to global buffers and functions,
// so every copy shares the same state.
NameTable types() {
  return {&FORMS_TYPES, &FORTYP.NAME, FORTYP.NAMEKEY, "Types", "Type", "BrowseTypes", "UpdateType",
          &typeHistory(), &RISnap_Forms_Types, &RIUpdate_Forms_Types, &RIDelete_Forms_Types, &UpdateType};
}

NameTable categories() {
  return {&FORMS_CATEGORIES, &FORCAT.NAME, FORCAT.NAMEKEY, "Categories", "Category", "BrowseCategories",
          "UpdateCategory", &categoryHistory(), &RISnap_Forms_Categories, &RIUpdate_Forms_Categories,
          &RIDelete_Forms_Categories, &UpdateCategory};
}

// The list rows show the clipped name and sort on its upper-cased form.
common::PagedView nameView(const NameTable& t) {
  common::PagedView v;
  v.table = t.table;
  v.key = t.key;
  rt::Table* table = t.table;
  rt::Text<100>* name = t.name;
  // Priming clears the record buffer, so the key starts from its lowest value.
  v.primeStart = [table] { table->clear(); };
  v.side = [] { return 0; };
  v.build = [name] {
    Row r;
    Cell c;
    c.text = name->clip();
    r.cells = {c};
    return r;
  };
  v.sortField = [name] { return common::SortValue(rt::upper(name->clip())); };
  // A typed locator uses the text itself as its low bound and the text followed by 100 DEL
  // characters as its high bound, so every name that starts with the text falls between the two.
  // For example, "Ta" brackets "Tax".
  v.primeLocator = [table, name](const std::string& text, bool high) {
    table->clear();
    *name = high ? text + std::string(100, '\x7F') : text;
  };
  v.thumbTable = true;
  return v;
}

// Adds or writes the record.
ChangeOutcome complete(const NameTable& t, int request, const std::string& opened) {
  *t.history = *t.name;
  // The name has already been saved as history, even if the add then fails. On failure,
  // insertFailed explains why (a duplicate gets its own message) and the form stays open.
  if (request == REQUEST_INSERT) {
    if (t.table->add() == rt::kNoError) return ChangeOutcome::Saved;
    insertFailed(t.table->errorCode(), t.table->errorText());
    return ChangeOutcome::StayOpen;
  }
  // A change that leaves the name as it was writes nothing and counts as saved. Otherwise the
  // update function runs through saveChange, which can retry.
  if (t.name->clip() == opened) return ChangeOutcome::Saved;
  return saveChange([&] { return t.update(1); });
}

void updateName(const NameTable& t) {
  using namespace name_list;
  // Starts as cancelled, so an early return or a cancel tells the caller nothing changed.
  GLOBALRESPONSE = RESPONSE_CANCELLED;
  const int request = GLOBALREQUEST;
  // FORMS_STANDARD is opened together with the name table for the whole call.
  rt::TableUse use(*t.table), standard(FORMS_STANDARD);
  t.snap();
  // A delete opens no window: it confirms and then deletes the record already in the buffer.
  if (request == REQUEST_DELETE) {
    if (confirmAndDelete(t.remove)) GLOBALRESPONSE = RESPONSE_COMPLETED;
    return;
  }
  // The name as it was opened decides later whether a change needs writing and whether cancelling
  // must ask.
  const std::string opened = t.name->clip();
  Window w(requestTitle(request, t.heading), t.formName);
  w.at({0, 0, 220, 60}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, NAME_PROMPT, "Name:", {6, 8, 30, 10});
  bind(w.add(Kind::Entry, NAME, "", {40, 8, 174, 11}).picture("@s100").alertKey(KEY_CTRL | KEY_OEM_3), *t.name);
  w.add(Kind::Button, OK, "OK", {110, 40, 50, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, CANCEL, "Cancel", {164, 40, 50, 14}).flags(CF_CANCEL).tip("Cancel operation");
  w.open();
  bool done = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The entry's alert key replaces the name with the last completed one and redraws the window.
    if (e.code == rt::EVENT_ALERTKEY && e.control == NAME) {
      *t.name = *t.history;
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == OK) {
      // Saved marks the response completed. Closed shuts the form with the response still
      // cancelled. StayOpen redraws and puts focus back on the name.
      const ChangeOutcome o = complete(t, request, opened);
      if (o != ChangeOutcome::StayOpen) {
        if (o == ChangeOutcome::Saved) GLOBALRESPONSE = RESPONSE_COMPLETED;
        done = true;
        w.post(rt::EVENT_CLOSEWINDOW);
      } else {
        w.display();
        w.select(NAME);
      }
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) || (e.code == rt::EVENT_CLOSEWINDOW && !done)) {
      // A close from the window itself is held open until the user confirms. done lets the close
      // that the form posted itself pass through.
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      // Only an edited name asks for confirmation; answering No keeps the form open with focus on
      // the name.
      if (t.name->clip() != opened && !confirmCancel()) {
        w.select(NAME);
        continue;
      }
      done = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

// Holds the list window's state: the descriptor, the window and the paged list bound to the list
// control.
struct NameBrowse {
  NameTable t;
  Window* w = nullptr;
  common::WindowList list;

  // Change and Delete need a highlighted record, so they are disabled while the list is empty.
  void buttons() {
    w->enable(name_list::CHANGE, !list.empty());
    w->enable(name_list::DELETE, !list.empty());
  }
  void load(bool fromTop) {
    list.setView(nameView(t));
    if (fromTop) list.top();
    else list.reload();
    buttons();
  }
  // Change and Delete first load the highlighted record into the buffer and do nothing when none
  // is selected; Insert clears the buffer instead.
  void callForm(int request) {
    if (request != REQUEST_INSERT && !list.selectHighlighted()) return;
    if (request == REQUEST_INSERT) t.table->clear();
    GLOBALREQUEST = request;
    t.form();
    // After a completed insert or change, the record is re-read by key and the list moves to it. A
    // delete, a cancel or a failed read reloads the current page instead.
    if (GLOBALRESPONSE == RESPONSE_COMPLETED && request != REQUEST_DELETE && t.table->get(t.key) == rt::kNoError) {
      list.setView(nameView(t));
      list.locate(t.table->recordNumber());
      buttons();
    } else {
      load(false);
    }
    // Typed locator text is cleared after each form, so the next keystroke starts a new search.
    list.pager.clearLocators();
    w->select(name_list::LIST);
  }
  // Turns an event into a button identifier, or 0 for none. Accepting on the list means Change.
  // The alert keys Insert, Delete, Ctrl+Enter and the context-menu keys map to their buttons, and
  // Change and Delete are refused when the list is empty.
  int command(const rt::Event& e) {
    if (e.code == rt::EVENT_ACCEPTED)
      return e.control == name_list::LIST ? (list.empty() ? 0 : name_list::CHANGE) : e.control;
    if (e.code != rt::EVENT_ALERTKEY || e.control != name_list::LIST) return 0;
    const int key = int(e.param);
    if (key == KEY_INSERT) return name_list::INSERT;
    if (key == KEY_DELETE) return list.empty() ? 0 : name_list::DELETE;
    if (key == (KEY_CTRL | KEY_ENTER)) return list.empty() ? 0 : name_list::CHANGE;
    if (key == KEY_MOUSERIGHT || key == KEY_APPS) {
      const bool empty = list.empty();
      // On an empty list the Change and Delete items get a ~ prefix, and choosing item 2 or 3
      // yields 0.
      const int item = popup(empty ? "Insert|~Change|~Delete" : "Insert|Change|Delete");
      return item == 1                ? name_list::INSERT
             : item == 2 && !empty ? name_list::CHANGE
             : item == 3 && !empty ? name_list::DELETE
                                   : 0;
    }
    // Any other key that carries text is type-ahead. It needs a non-empty list, and the list is
    // redrawn only when the pager moved.
    if (!e.text.empty() && !list.empty()) {
      list.selectHighlighted();
      if (list.pager.typeKey(key, e.text, rt::clockNow())) list.show();
    }
    return 0;
  }
};

void browseNames(const NameTable& t) {
  using namespace name_list;
  rt::TableUse use(*t.table), standard(FORMS_STANDARD);
  NameBrowse b{t};
  Window w(t.title, t.listName);
  b.w = &w;
  b.list.window = &w;
  b.list.control = LIST;
  w.at({0, 0, 220, 200}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 150, 190}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, TAB, "&1) NameKey").parent(SHEET);
  Column c;
  c.heading = t.heading;
  c.width = 80;
  c.resizable = true;
  auto& list = w.add(Kind::List, LIST, "", {8, 20, 142, 170}).parent(TAB);
  list.column(c)
      .pageLoaded()
      .rows(b.list.rows)
      .tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.")
      .alertKey(KEY_INSERT)
      .alertKey(KEY_DELETE)
      .alertKey(KEY_CTRL | KEY_ENTER)
      .alertKey(KEY_MOUSERIGHT)
      .alertKey(KEY_APPS)
      .anchor(ANCHOR_GROW);
  // Every character key is an alert key on the list, so typing reaches the locator in command.
  for (int key : characterKeys()) list.alertKey(key);
  w.add(Kind::Button, INSERT, "Insert", {160, 20, 54, 14}).tip("Insert a Record").anchor(ANCHOR_RIGHT);
  w.add(Kind::Button, CHANGE, "Change", {160, 38, 54, 14}).tip("Change the Record").anchor(ANCHOR_RIGHT);
  w.add(Kind::Button, DELETE, "Delete", {160, 56, 54, 14}).tip("Delete the Record").anchor(ANCHOR_RIGHT);
  w.add(Kind::Button, CLOSE, "Close", {160, 180, 54, 14}).tip("Close Window").flags(CF_CANCEL).anchor(ANCHOR_RIGHT);
  w.open();
  // The first load starts from the top of the key; later loads keep the current position.
  b.load(true);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Events the list handles itself only refresh the button states.
    if (b.list.take(e)) {
      b.buttons();
      continue;
    }
    // Regaining focus reloads the page in place, and the event still goes on to command.
    if (e.code == rt::EVENT_GAINFOCUS) b.load(false);
    switch (b.command(e)) {
      case INSERT: b.callForm(REQUEST_INSERT); break;
      case CHANGE: b.callForm(REQUEST_CHANGE); break;
      case DELETE: b.callForm(REQUEST_DELETE); break;
      case CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
  }
}

}  // namespace

// Each entry point builds a fresh descriptor, whose form procedure is UpdateType or
// UpdateCategory.
void BrowseTypes() { browseNames(types()); }
void BrowseCategories() { browseNames(categories()); }
void UpdateType() { updateName(types()); }
void UpdateCategory() { updateName(categories()); }

}  // namespace tq::forms
