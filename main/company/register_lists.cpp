// The register lists of the company form: each shows one page of its view
// (register_views.cpp) through its pager, is read again when its sort order
// or filter inputs change or the form asks, scrolls a page or a line at a
// time, sorts by its headers both ways, and calls its table's record form by
// name for its "New", "Open" and "Delete" buttons, which its pop-up menu and
// the Insert, Delete and Ctrl+Enter keys press too; typing goes to its
// locator, and its scroll thumb follows the selection through the key table.
#include <algorithm>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/register_keys.h"
#include "main/company/register_views.h"
#include "main/common/record_toolbar.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/table.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {

constexpr int kDefaultLines = 20;  // a page when there is no window

std::vector<RegisterList*> allLists(CompanyForm& f) {
  return {&f.officers, &f.shares, &f.members, &f.certlog, &f.mortgages, &f.debentures, &f.documents};
}

RegisterList* listOf(CompanyForm& f, int control) {
  for (RegisterList* l : allLists(f))
    if (l->control == control) return l;
  return nullptr;
}

// The tab a list sits on, for the lists read only while shown.
int tabOf(CompanyForm& f, RegisterList& l) {
  if (&l == &f.mortgages) return TAB_MORTGAGES;
  if (&l == &f.debentures) return TAB_DEBENTURES;
  return 0;
}

bool hiddenNow(CompanyForm& f, RegisterList& l) {
  int tab = tabOf(f, l);
  return tab && f.window && f.window->selectedTab(CURRENTTAB) != tab;
}

// Sets the pager's view, direction and page size from the list's state.
void setUp(CompanyForm& f, RegisterList& l) {
  l.pager.setView(registerView(f, l));
  l.pager.setDescending(l.descending);
  int lines = f.window ? f.window->visibleLines(l.control) : 0;
  l.pager.setLines(lines > 0 ? lines : kDefaultLines);
}

// A read error other than the end of the data: warns and closes the form.
bool readFailed(CompanyForm& f, RegisterList& l) {
  int code = l.pager.readError();
  if (!code) return false;
  RISAVEERROR(registerTable(f, l));
  STANDARDWARNING(WARN_RETRIEVAL_ERROR, registerTableName(f, l));
  if (f.window) f.window->post(rt::EVENT_CLOSEWINDOW);
  return true;
}

// Hands the page to the list, selects its highlighted row and puts that
// record into the table's buffer. The scroll bar shows only while the list
// holds a full page.
void show(CompanyForm& f, RegisterList& l) {
  auto rows = l.pager.shownRows();
  applyBands(f, l, rows);
  l.rows.replace(std::move(rows));
  if (f.window) {
    f.window->showScrollBar(l.control, int(l.pager.rows().size()) >= l.pager.lines());
    f.window->selectRow(l.control, l.pager.highlight() + 1);
    if (l.pager.hasThumbTable()) f.window->setProgress(l.control, l.pager.thumbPosition());
  }
  if (!l.pager.select()) registerTable(f, l).clear();
}

// Counts the list and builds its thumb key table; false on a read error.
bool count(CompanyForm& f, RegisterList& l) {
  if (!countRegister(f, l)) return !readFailed(f, l);
  l.pager.buildThumbTable();
  return !readFailed(f, l);
}

void readList(CompanyForm& f, RegisterList& l, bool force) {
  if (hiddenNow(f, l)) {
    l.stale = true;  // pending until its tab is shown
    return;
  }
  std::string inputs = filterInputs(f, l);
  bool fromTop = !l.read || inputs != l.inputs;
  if (!fromTop && !force && !l.stale) return;
  rt::ui::WaitCursor wait(f.window);
  setUp(f, l);
  if (fromTop) l.pager.top();
  else l.pager.reload();
  if (readFailed(f, l)) return;
  l.read = true;
  l.stale = false;
  l.inputs = inputs;
  if (!count(f, l)) return;
  show(f, l);
}

int openButtonOf(int list) {
  switch (list) {
    case BROWSE_OFFICERS: return CHANGE3;
    case BROWSE_SHARES: return CHANGE5;
    case BROWSE_MEMBERS: return CHANGE7;
    case LIST_CERTLOG: return OPENBUTTON;
    case LIST_MORTGAGES: return CHANGE2;
    case LIST_DEBENTURES: return CHANGE4;
    case LIST_DOCS: return VIEWEDIT;
    default: return 0;
  }
}

void showDocumentComments(CompanyForm& f) {
  if (!f.window) return;
  std::string text;
  if (f.documents.pager.highlighted() && f.documents.pager.select())
    text = rt::cut(std::string(DOC.DESCRIPTION_LONG.view()), 2000);
  f.window->setText(DOC_DESCRIPTION_LONG, text);
}

// A new record belongs to the company: its company field from the form.
void primeNew(CompanyForm& f, RegisterList& l) {
  int32_t id = COM.COMPANYID;
  if (&l == &f.officers) DIR.COMPANYID = id;
  else if (&l == &f.shares) SHA.COMPANYID = id;
  else if (&l == &f.members) MEM.COMPANYID = id;
  else if (&l == &f.mortgages) MOR.COMPANYID = id;
  else if (&l == &f.debentures) DEB.COMPANYID = id;
  else if (&l == &f.documents) {
    DOC.CONAME = COM.NAME;
    COID = std::to_string(id);
    COMP_NAME = COM.NAME;
    COMP_REG_NO = COM.REGNO;
  }
}

// Calls a record form by name with a request and follows its navigation
// requests, then sets the page at the record it left.
void runRecordForm(CompanyForm& f, RegisterList& l, ProcedureName form, int request) {
  rt::Table& table = registerTable(f, l);
  setUp(f, l);
  if (request == 1) {
    table.clear();
    primeNew(f, l);
  } else if (!selectListRecord(f, l)) {
    return;
  }
  int response = 2;
  for (;;) {
    GLOBALREQUEST = request;
    VCRREQUEST = 0;
    {
      common::RecordMovesOffered offer;
      callProcedure(form);
    }
    response = GLOBALRESPONSE;
    const int move = VCRREQUEST;
    VCRREQUEST = 0;
    if (move == common::MOVE_NONE || request == 3) break;
    if (move == common::MOVE_INSERT || (request == 1 && move == common::MOVE_NEXT)) {
      request = 1;
      table.clear();
      primeNew(f, l);
      continue;
    }
    // From the record the form saved or showed to the one the move reaches,
    // opened to change (also after a new record).
    if (!common::followRecordMove(l.pager, move, response == 1 ? table.recordNumber() : 0)) break;
    request = 2;
  }
  if (response == 1 && (request == 1 || request == 2) && table.recordNumber())
    l.pager.locate(table.recordNumber());
  else if (response == 1 && request == 3)
    l.pager.removeHighlighted();
  l.stale = true;
  for (RegisterList* each : allLists(f)) each->pager.clearLocators();
  if (&l == &f.officers || &l == &f.members) startFilingActionCheck();
  if (&l == &f.shares || &l == &f.members) buildHoldingColumns(f);
  // Both lists show PERSON names: a change in one reads the other again.
  if (&l == &f.officers) f.members.stale = true;
  if (&l == &f.members) f.officers.stale = true;
  afterCalledWindow(f);
  if (f.window) f.window->select(l.control);
}

struct ListButtons {
  int add, open, del;
};

// The buttons a list's menu and keys press (0: none).
ListButtons buttonsOf(int list) {
  switch (list) {
    case BROWSE_OFFICERS: return {INSERT3, CHANGE3, DELETE3};
    case BROWSE_SHARES: return {INSERT5, CHANGE5, DELETE5};
    case BROWSE_MEMBERS: return {INSERT7, CHANGE7, DELETE7};
    case LIST_CERTLOG: return {0, OPENBUTTON, DELETECERTLOG};
    case LIST_MORTGAGES: return {INSERT2, CHANGE2, DELETE2};
    case LIST_DEBENTURES: return {INSERT4, CHANGE4, DELETE4};
    case LIST_DOCS: return {INSERT_DOC, VIEWEDIT, DELETE_DOC};
    default: return {0, 0, 0};
  }
}

// Presses a button as a click would: nothing when it is disabled or hidden.
void pressButton(CompanyForm& f, int button) {
  if (!button) return;
  if (!f.window) {
    listCommand(f, button);
    return;
  }
  const rt::ui::ControlDecl* d = f.window->controlDecl(button);
  if (!d || (d->flags & (rt::ui::CF_DISABLED | rt::ui::CF_HIDDEN))) return;
  f.window->post(rt::EVENT_ACCEPTED, button);
}

// The thumb after a scroll of an order without a key table: 0 when the list
// holds less than a page, the end reached when the scroll ran into one, else
// the middle.
int thumbAfterScroll(const RegisterPager& p, bool upwards, int asked, int read) {
  if (int(p.rows().size()) < p.lines()) return 0;
  if (read < asked) return upwards ? 0 : 100;
  return 50;
}

// The pop-up menu "New|Open|Delete" ("Open" and "Delete" disabled on an
// empty list); its entries press the list's buttons.
void listMenu(CompanyForm& f, RegisterList& l) {
  bool empty = l.pager.rows().empty();
  int choice = rt::ui::popup(empty ? "New|~Open|~Delete" : "New|Open|Delete");
  ListButtons b = buttonsOf(l.control);
  if (choice == 1) pressButton(f, b.add);
  else if (choice == 2 && !empty) pressButton(f, b.open);
  else if (choice == 3 && !empty) pressButton(f, b.del);
}

void listKey(CompanyForm& f, RegisterList& l, int key, const std::string& typed) {
  using namespace rt::ui;
  bool certlog = &l == &f.certlog;
  if (key == KEY_MOUSERIGHT || key == KEY_APPS) {
    if (!certlog) listMenu(f, l);  // the certificate log has no menu
    return;
  }
  ListButtons b = buttonsOf(l.control);
  if (key == KEY_INSERT) return pressButton(f, b.add);
  if (l.pager.rows().empty()) return;
  if (key == KEY_DELETE) return pressButton(f, b.del);
  if (key == (KEY_CTRL | KEY_ENTER)) return pressButton(f, b.open);
  setUp(f, l);
  if (f.window && f.window->selectedRow(l.control) > 0) l.pager.setHighlight(f.window->selectedRow(l.control) - 1);
  if (!l.pager.typeKey(key, typed, rt::clockNow())) return;
  if (readFailed(f, l)) return;
  show(f, l);
  if (&l == &f.documents) showDocumentComments(f);
}

}  // namespace

void alertListKeys(rt::ui::Control& list) {
  using namespace rt::ui;
  for (int k : {int(KEY_INSERT), int(KEY_DELETE), KEY_CTRL | KEY_ENTER, int(KEY_MOUSERIGHT), int(KEY_APPS)})
    list.alertKey(k);
  int id = list.id();
  if (id == LIST_MORTGAGES || id == LIST_DEBENTURES) return;  // no locator
  list.alertKey(KEY_BACKSPACE);
  for (int k : characterKeys()) list.alertKey(k);
}

void prepareLists(CompanyForm& f) {
  for (RegisterList* l : allLists(f)) {
    l->pager.clearLocators();
    l->pager.clear();
    l->stale = true;
    l->read = false;
    l->inputs.clear();
  }
}

bool selectListRecord(CompanyForm& f, RegisterList& l) {
  if (f.window) {
    int row = f.window->selectedRow(l.control);
    if (row < 1) return false;
    l.pager.setHighlight(row - 1);
  }
  return l.pager.select();
}

void readLists(CompanyForm& f, bool force) {
  if (f.openingRequest == 1) return;
  for (RegisterList* l : allLists(f)) readList(f, *l, force);
  if (!f.window) return;
  rt::ui::Window& w = *f.window;
  auto emptyButtons = [&](RegisterList& l, int open, int del) {
    bool any = !l.rows.empty() && f.request != 6;
    if (open) w.enable(open, any);
    if (del) w.enable(del, any && (f.rights & 8));
  };
  emptyButtons(f.officers, CHANGE3, DELETE3);
  emptyButtons(f.shares, CHANGE5, DELETE5);
  emptyButtons(f.members, CHANGE7, DELETE7);
  emptyButtons(f.mortgages, CHANGE2, DELETE2);
  emptyButtons(f.debentures, CHANGE4, DELETE4);
  emptyButtons(f.documents, VIEWEDIT, DELETE_DOC);
  // Sort marks on the sortable headers.
  auto mark = [&](RegisterList& l, std::vector<std::pair<int, const char*>> headers) {
    for (auto& [column, caption] : headers)
      w.setHeading(l.control, column,
                   column == l.sortColumn ? std::string(l.descending ? "\xC2\xAB" : "\xC2\xBB") + caption : caption);
  };
  mark(f.officers, {{2, "Surname"}});
  mark(f.shares, {{1, "Description"}});
  mark(f.members, {{1, "Surname"}, {3, "Folio"}});
  mark(f.certlog, {{1, "Date"}, {2, "Share Type"}, {4, "Certificate No."}});
  mark(f.documents, {{1, "Date"}, {2, "Description"}, {3, "Document Type"}, {5, "Document"}});
  showDocumentComments(f);
}

bool listEvent(CompanyForm& f, const rt::Event& e) {
  RegisterList* l = listOf(f, e.control);
  if (!l) return false;
  switch (e.code) {
    case rt::EVENT_NEWSELECTION:
      if (e.param > 0) l->pager.setHighlight(int(e.param) - 1);
      l->pager.select();
      l->pager.selectionChanged(rt::clockNow());
      if (f.window && l->pager.hasThumbTable()) f.window->setProgress(l->control, l->pager.thumbPosition());
      if (l == &f.documents) showDocumentComments(f);
      return true;
    case rt::EVENT_ALERTKEY:
      listKey(f, *l, int(e.param), e.text);
      return true;
    case rt::EVENT_ACCEPTED:  // a double click opens the row
      if (e.param > 0) l->pager.setHighlight(int(e.param) - 1);
      if (!l->pager.highlighted()) return true;
      if (f.window) f.window->selectRow(l->control, l->pager.highlight() + 1);
      listCommand(f, openButtonOf(l->control));
      return true;
    case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
      break;
    default:
      return false;
  }
  setUp(f, *l);
  if (f.window && f.window->selectedRow(l->control) > 0) l->pager.setHighlight(f.window->selectedRow(l->control) - 1);
  RegisterPager& p = l->pager;
  bool empty = p.rows().empty();
  int lines = p.lines(), asked = 0, read = 0;
  bool upwards = false;
  switch (e.code) {
    case rt::EVENT_SCROLLUP: if (!empty) read = p.lineUp(), asked = 1, upwards = true; break;
    case rt::EVENT_SCROLLDOWN: if (!empty) read = p.lineDown(), asked = 1; break;
    case rt::EVENT_PAGEUP: if (!empty) read = p.pageUp(), asked = lines, upwards = true; break;
    case rt::EVENT_PAGEDOWN: if (!empty) read = p.pageDown(), asked = lines; break;
    case rt::EVENT_SCROLLTOP: read = p.top(), asked = lines, upwards = true; break;
    case rt::EVENT_SCROLLBOTTOM: read = p.bottom(), asked = lines; break;
    case rt::EVENT_SCROLLDRAG:
      // Between the ends, the row at the key table's entry (none without a table).
      p.dragThumb(int(e.param));
      break;
  }
  if (e.code != rt::EVENT_SCROLLDRAG) {
    p.clearLocator();
    p.selectionChanged(rt::clockNow());
    if (f.window && !p.hasThumbTable()) f.window->setProgress(l->control, thumbAfterScroll(p, upwards, asked, read));
  }
  if (readFailed(f, *l)) return true;
  show(f, *l);
  if (l == &f.documents) showDocumentComments(f);
  return true;
}

void headerPressed(CompanyForm& f, int list, int column) {
  auto toggle = [&](RegisterList& l, std::initializer_list<int> sortable) {
    if (std::find(sortable.begin(), sortable.end(), column) == sortable.end()) return;
    if (f.window && f.window->selectedRow(l.control) > 0) l.pager.setHighlight(f.window->selectedRow(l.control) - 1);
    if (l.sortColumn == column) l.descending = !l.descending;
    else {
      l.sortColumn = column;
      l.descending = false;
    }
    refreshWindow(f, true);
  };
  if (list == BROWSE_OFFICERS) toggle(f.officers, {2});
  else if (list == BROWSE_SHARES) toggle(f.shares, {1});
  else if (list == BROWSE_MEMBERS) toggle(f.members, {1, 3});
  else if (list == LIST_CERTLOG) toggle(f.certlog, {1, 2, 4});
  else if (list == LIST_DOCS) toggle(f.documents, {1, 2, 3, 5});
}

bool listCommand(CompanyForm& f, int control) {
  struct Binding {
    int open, add, del;
    RegisterList CompanyForm::*list;
    ProcedureName form;
  };
  const Binding bindings[] = {
      {CHANGE3, INSERT3, DELETE3, &CompanyForm::officers, proc::UpdateDirectors},
      {CHANGE5, INSERT5, DELETE5, &CompanyForm::shares, proc::UpdateShareTypes},
      {CHANGE7, INSERT7, DELETE7, &CompanyForm::members, proc::UpdateMembers},
      {CHANGE2, INSERT2, DELETE2, &CompanyForm::mortgages, proc::UpdateMortgage},
      {CHANGE4, INSERT4, DELETE4, &CompanyForm::debentures, proc::UpdateDebenture},
      {VIEWEDIT, INSERT_DOC, DELETE_DOC, &CompanyForm::documents, proc::ScannedDocument},
  };
  for (const Binding& b : bindings) {
    if (control != b.open && control != b.add && control != b.del) continue;
    if (control == b.add && !(f.rights & 4)) return true;
    if (control == b.del && !(f.rights & 8)) return true;
    runRecordForm(f, f.*b.list, b.form, control == b.add ? 1 : control == b.open ? 2 : 3);
    return true;
  }
  if (control == OPENBUTTON) {
    if (!selectListRecord(f, f.certlog)) return true;
    EVENTS.clear();
    EVE.EVENTID = CERTLOG.EVENTLOGID;
    if (EVENTS.get(EVE.BYEVENTID) != 0) EVENTS.clear();
    GLOBALREQUEST = 2;
    callProcedure(proc::UpdateEvent);
    afterCalledWindow(f);
    return true;
  }
  return false;
}

}  // namespace tq::coform
