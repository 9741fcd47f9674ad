/*
 * Runs the Company List window on its own thread. Company_List creates a ListWindow; run() checks
 * whether it may open, takes the tables, loops on events, then saves and closes. handle()
 * dispatches each event: list moves go through the pager, which reads one page of company rows in
 * the current order, and showPage pushes the rows, selection, scroll state and highlighted record
 * to the window. A timer drives periodic sync and hourly recounts, and picks up the GLO refresh
 * flags that the count thread raises. COMPANY_LIST_THREAD marks the single running instance.
 */
#include "main/company_list/company_list_window.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reports.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/subscription.h"
#include "main/company_list/list_filter.h"
#include "main/company_list/list_window.h"
#include "main/company_list/recent_companies.h"
#include "main/common/frame_notices.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {
ProcedureRegistration companyListRegistration(proc::Company_List, [](const rt::ThreadParameters&) { Company_List(); });
}  // namespace

void Company_List() {
  colist::ListWindow window;
  window.run();
}

}  // namespace tq

namespace tq::colist {

namespace {

// Stays null until setRightsQuery installs a query.
RightsQuery rightsQuery = nullptr;

// Clock ticks are hundredths of a second (200 means two seconds in the locator, and timer
// multiplies seconds by 100), so 360000 ticks is one hour.
constexpr int32_t kHour = 360000;

}  // namespace

void setRightsQuery(RightsQuery query) { rightsQuery = query; }
// With no query installed, a fixed rights mask is returned.
unsigned companyListRights() { return rightsQuery ? rightsQuery() : 31u; }

// The pager gets three callables: one making a company-row check from a fresh CompanyFlags, one
// making a row filled as of today, and applyListFlags. The controls are declared here, before
// run() opens anything.
ListWindow::ListWindow()
    : w("Company List", "Company_List"),
      pager(
          [] {
            CompanyFlags f;
            return CheckCompanyRow(f);
          },
          [] { return FillCompanyRow({}, rt::today()); }, applyListFlags) {
  declareWindow(*this);
}

void ListWindow::setHeadings() {
  // Only sortable columns are touched. The sort column gets the direction mark and the others get
  // their plain kept text, which also removes a mark left on the previous sort column.
  for (int c = 1; c <= kColumns; ++c) {
    if (!sortableColumn(c)) continue;
    std::string text = keptHeadings[size_t(c)];
    w.setHeading(LIST, c, c == sortColumn ? markedHeading(text, descending) : text);
  }
}

void ListWindow::ApplySortColumn() {
  // Moving to another order clears that order's locator text and passes the blank text to
  // putLocator before the pager is reordered.
  int order = orderForColumn(sortColumn);
  if (order != previousOrder) {
    locator.clear(order);
    putLocator(order, "", descending);
  }
  pager.setOrder(order, descending);
}

void ListWindow::RefreshCompanyList() {
  // Does nothing until open() sets opened, so timer or resize events that arrive earlier leave the
  // list alone.
  if (!opened) return;
  setHeadings();
  int before = previousOrder;
  bool directionBefore = pager.descending();
  ApplySortColumn();
  int order = pager.order();
  // The rows are re-read only when the order, the direction or refreshFlag has changed; otherwise
  // the current page is just redrawn. The highlighted row is found again in the new order when
  // there was a previous order; otherwise the list starts at the top.
  if (order != before || refreshFlag || directionBefore != descending) {
    pager.setLines(w.visibleLines(LIST));
    if (const PageRow* row = pager.highlighted(); row && before) {
      PageRow keep = *row;
      pager.locateRow(keep);
    } else {
      pager.top();
    }
    pager.buildThumbTable();
  }
  // previousOrder is set only after the comparison, so the first refresh, with previousOrder 0,
  // always rebuilds.
  previousOrder = order;
  showPage();
  refreshFlag = false;
}

void ListWindow::rereadHighlighted() {
  if (const PageRow* row = pager.highlighted()) {
    // Loads the highlighted company into the COMPANY buffer by its stored position. A failed read,
    // or no highlight at all, leaves the buffer cleared, so later commands see no company.
    if (COMPANY.getRecordNumber(row->position) != 0) COMPANY.clear();
  } else {
    COMPANY.clear();
  }
}

void ListWindow::showPage() {
  auto shown = pager.shownRows();
  shadeRows(shown, BROWSEBARS != 0);
  rows.replace(std::move(shown));
  w.selectRow(LIST, pager.highlight() + 1);
  bool any = !pager.rows().empty();
  w.enable(OPEN_BUTTON, any);
  w.enable(DELETE_BUTTON, any && (rights & RIGHT_DELETE));
  // The scroll bar is shown only when the rows read fill at least the visible lines.
  scrollBarShown = int(pager.rows().size()) >= pager.lines();
  w.showScrollBar(LIST, scrollBarShown);
  // In the Next A/R order the thumb is not taken from the pager; afterMove sets it instead.
  if (pager.order() != kNextArOrder && pager.hasThumbTable()) thumb = pager.thumbPosition();
  w.setProgress(LIST, thumb);
  rereadHighlighted();
  w.display();
}

void ListWindow::headerClicked(int column) {
  if (!sortableColumn(column)) return;
  // Clicking the sorted column flips its direction, and a new column starts ascending. refreshFlag
  // forces a re-read even when the direction or order would not by itself.
  if (column == sortColumn) {
    descending = !descending;
  } else {
    sortColumn = column;
    descending = false;
  }
  refreshFlag = true;
  RefreshCompanyList();
}

void ListWindow::afterMove(bool upwards, int asked, int read) {
  locator.clear(pager.order());
  putLocator(pager.order(), "", descending);
  // The Next A/R thumb is 0 when everything fits on one page, and 0 or 100 when a move came up
  // short at the start or the end; otherwise it sits at 50. For example, a page down that asks for
  // 20 rows and reads 7 sets it to 100.
  if (pager.order() == kNextArOrder) {
    if (int(pager.rows().size()) < pager.lines()) thumb = 0;
    else if (read < asked) thumb = upwards ? 0 : 100;
    else thumb = 50;
  }
  selectionChange();
}

void ListWindow::selectionChange() {
  locator.selectionChanged(rt::clockNow());
  showPage();
}

void ListWindow::move(int code, long long param) {
  pager.setLines(w.visibleLines(LIST));
  // On an empty list only moves to the top or the bottom are tried, since those re-read from one
  // end.
  if (pager.rows().empty() && code != rt::EVENT_SCROLLTOP && code != rt::EVENT_SCROLLBOTTOM) return;
  int lines = pager.lines();
  switch (code) {
    case rt::EVENT_SCROLLUP: afterMove(true, 1, pager.lineUp()); break;
    case rt::EVENT_SCROLLDOWN: afterMove(false, 1, pager.lineDown()); break;
    case rt::EVENT_PAGEUP: afterMove(true, lines, pager.pageUp()); break;
    case rt::EVENT_PAGEDOWN: afterMove(false, lines, pager.pageDown()); break;
    case rt::EVENT_SCROLLTOP: afterMove(true, lines, pager.top()); break;
    case rt::EVENT_SCROLLBOTTOM: afterMove(false, lines, pager.bottom()); break;
    case rt::EVENT_SCROLLDRAG:
      pager.dragThumb(int(param));
      selectionChange();
      break;
    default: break;
  }
  // A read error during any move is reported and closes the window.
  if (pager.readError()) {
    rt::message("A file error occurred on the table \"Company\": " + COMPANY.errorText(), "File Error",
                rt::Icon::Exclamation);
    w.post(rt::EVENT_CLOSEWINDOW);
  }
}

void ListWindow::keyPressed(int key, const std::string& typed) {
  // Ctrl+Alt+F8 is checked before anything else and opens the access-rights editor for this screen
  // with its list of right names.
  if (key == KEY_CTRL_ALT_F8) {
    callProcedure(proc::ds_SetAccess, "Company List", "Access|Insert|Delete|Formation|Import CSVs|||||||||||||||||||||||||||");
    return;
  }
  // Insert works on an empty list; Delete, Ctrl+Enter and typing all need rows.
  if (key == rt::ui::KEY_INSERT) return command(NEW_BUTTON);
  if (pager.rows().empty()) return;
  if (key == rt::ui::KEY_DELETE) return command(DELETE_BUTTON);
  if (key == KEY_CTRL_ENTER) return command(OPEN_BUTTON);
  int order = pager.order();
  // An ignored key leaves the page untouched. Otherwise the order's locator text goes to
  // putLocator and pager.locate() positions the list from it.
  if (!locator.key(order, key, typed, rt::clockNow())) return;
  pager.setLines(w.visibleLines(LIST));
  putLocator(order, locator.text(order), descending);
  pager.locate();
  showPage();
}

void ListWindow::timer() {
  int32_t now = rt::clockNow();
  if (GLO::ENABLESYNCIN || GLO::ENABLESYNCOUT) {
    if (now < lastSync) lastSync = now;  // past midnight
    // Sync runs every SYNCININTERVAL seconds, or every 120 when that is 0; for example, an
    // interval of 60 needs 6000 ticks since lastSync.
    int32_t interval = GLO::SYNCININTERVAL ? GLO::SYNCININTERVAL : 120;
    if (now - lastSync >= interval * 100) {
      ReadSyncFlags();
      RunSyncNow();
    }
  }
  if (now < lastRecount) lastRecount = now;
  // Once an hour a totals-only recount starts, followed by the duplicate-persons check.
  if (now - lastRecount >= kHour) {
    StartCompanyListCount(false);
    lastRecount = now;
    CheckDuplicatePersons();
  }
  bool seen = false;
  // exchange(0) reads and clears each flag in one step, so a flag raised by the count thread is
  // acted on only once. REFRESHCOLIST takes precedence and clears the totals flag too, because a
  // full refresh redraws the totals as well.
  if (GLO::REFRESHCOLIST.exchange(0)) {
    GLO::REFRESHCOLISTTOTALS = 0;
    refreshFlag = true;
    RefreshCompanyList();
    seen = true;
  } else if (GLO::REFRESHCOLISTTOTALS.exchange(0)) {
    seen = true;
  }
  if (seen) {
    RefreshFilterButton();
    RefreshRecentTasks();
    RefreshTaskPanel();
    w.hide(BUSY);
    int32_t count = GLO::COLISTFILTERCOUNT;
    // A filter count of zero is shown as blank rather than 0.
    displayed = count ? std::to_string(count) : std::string();
    total = std::to_string(ACTUAL_COMPANIES.load());
    w.display();
  }
}

void ListWindow::RefreshFilterButton() {
  // The Displayed prompt is greyed out when DISABLECOLISTFILTERCOUNT is 1.
  w.enable(DISPLAYED_PROMPT, GLO::DISABLECOLISTFILTERCOUNT != 1);
  FilterButtonTexts t = filterButtonTexts();
  w.setText(FILTER_BUTTON, t.caption);
  // The tooltips travel with the controls' declarations.
  w.control(FILTER_BUTTON).tip(t.buttonTip);
  w.control(DISPLAYED).tip(t.countTip);
}

// Blanks the counts and shows the busy image, then starts the count thread. Mode "1" asks for a
// full reload, which the thread answers through REFRESHCOLIST; a blank mode refreshes the totals
// only, through REFRESHCOLISTTOTALS.
void ListWindow::StartCompanyListCount(bool fullReload) {
  w.unhide(BUSY);
  GLO::COLISTFILTERCOUNT = 0;
  displayed.clear();
  GLO::FIA_COUNT = 0;
  RefreshTaskPanel();
  startProcedure(proc::CountCompanyList, fullReload ? "1" : "", {}, {}, 50000);
  lastRecount = rt::clockNow();
  w.display();
}

void ListWindow::CheckDuplicatePersons() {
  // Seeds the key fields so setAt starts at the possible duplicates. The walk stops once it leaves
  // POSSIBLEDUPLICATE 1, and a person counts as found as soon as one has a non-blank FILEDAS.
  PER.POSSIBLEDUPLICATE = 1;
  PER.FILEDAS = "";
  bool found = false;
  if (PERSON.setAt(PER.BYDUPLICATE) == 0) {
    while (PERSON.next() == 0 && PER.POSSIBLEDUPLICATE == 1) {
      if (!PER.FILEDAS.blank()) {
        found = true;
        break;
      }
    }
  }
  if (!found) return;
  GLO::DUPLICATEWARNINGFLAG = 1;
  std::string when = rt::getIni("Duplicate Persons", "Display Screen on Startup", "When necessary", "Tessalon.ini");
  bool show = when == "When necessary";
  // A value of "Not until " followed by a dd/mm/yyyy date delays the screen: the day is read from
  // offset 10, the month from 13 and the year from 16. A date of 0, or any value other than "When
  // necessary", keeps the screen from showing.
  if (when.rfind("Not until", 0) == 0 && when.size() >= 20) {
    std::string d = when.substr(10, 10);
    int32_t date = rt::makeDate(std::atoi(d.substr(0, 2).c_str()), std::atoi(d.substr(3, 2).c_str()),
                                std::atoi(d.substr(6, 4).c_str()));
    show = date && rt::today() >= date;
  }
  if (!show) return;
  callProcedure(proc::DuplicatePersonRecords);
  callProcedure(proc::BrowsePerson);
}

// Before the window (steps 2 to 5): false when the list is not to open.
bool ListWindow::mayOpen() {
  // 2. Abandoned data conversion.
  if (DATA_NOT_CONVERTED == 1) {
    COMPANYFLAG = 0;
    rt::message("Program Terminating as data conversion aborted");
    return false;
  }
  // 3. The automatic update check, once per run.
  if (GLO::NOAUTOCHECKFORUPDATES == 0 && GLO::HAVEAUTOUPDATED == 0) {
    GLO::HAVEAUTOUPDATED = 1;
    callProcedure(proc::AutoCheckForUpdates);
  }
  // 4. Rights.
  rights = companyListRights();
  if (!(rights & RIGHT_ACCESS)) {
    callProcedure(proc::ds_SecwinMessage, "AccessRestricted");
    GLOBALRESPONSE = 2;
    return false;
  }
  // 5. One instance: a second start brings the running list forward.
  int running = 0;
  // The marker is claimed atomically only while it is 0. When it is taken, running receives the
  // thread holding it, and that thread is asked to take the focus.
  if (!COMPANY_LIST_THREAD.compare_exchange_strong(running, rt::thisThread())) {
    rt::Event gain;
    gain.code = rt::EVENT_GAINFOCUS;
    rt::post(running, gain);
    return false;
  }
  return true;
}

void ListWindow::run() {
  if (!mayOpen()) return;
  // The marker is cleared however the window ends.
  struct MarkerReset {
    ~MarkerReset() { COMPANY_LIST_THREAD = 0; }
  } markerReset;

  // The tables stay open for the window's lifetime. uses.clear() releases them after
  // SaveRecentCompanies and before close().
  std::vector<std::unique_ptr<rt::TableUse>> uses;
  for (rt::Table* t : std::initializer_list<rt::Table*>{&ALIAS_COMPANY, &ALIAS_FILINGACTION, &COLISTFLAGS, &COMPANY, &CONTACTS,
                                                        &COUNTRIES, &EF_LOG_HEADER, &FILINGACTION, &MANAGER, &MINWIZ, &PERSON,
                                                        &PRESENTERS, &REPORTS, &SUBSCRIPTION, &UKCOUNTRIES})
    uses.push_back(std::make_unique<rt::TableUse>(*t));
  open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handle(e);
  }
  SaveRecentCompanies();
  uses.clear();
  close();
}

// version.ini in the program's folder says what this workstation runs.
void ListWindow::writeVersionFile() {
  int companies = COMPANY.records();
  rt::putIni("version", "number", VERNO.clip(), "version.ini");
  // The distributor entry is the first four characters of DISTRIBUTOR_1, clipped.
  rt::putIni("version", "distributor", rt::clip(DISTRIBUTOR_1.str().substr(0, 4)), "version.ini");
  rt::putIni("version", "companies", companies, "version.ini");
  rt::putIni("version", "program", rt::upper(rt::commandArgument(0)), "version.ini");
  rt::putIni("version", "data", rt::upper(rt::currentFolder()), "version.ini");
  // Any missing working folders under the current folder are created; failures are ignored through
  // the error_code overload.
  for (const char* folder : {"otherfiles", "pdfscans", "updates"}) {
    std::error_code ec;
    std::filesystem::create_directories(rt::joinPath(rt::currentFolder(), folder), ec);
  }
}

// The product's captions and the user-date headings of the date-criteria record.
void ListWindow::readCaptions() {
  CONTACTS.set();
  // Without a contacts record the buffer is cleared, which gives a blank forms caption.
  if (CONTACTS.next() != 0) CONTACTS.clear();
  formsCaption = CON.PRODUCTNAME_FORMS.clip();
  MINWIZ.set();
  if (MINWIZ.next() == 0) {
    const rt::Text<20>* captions[10] = {&MINWIZ.DCOMAB1, &MINWIZ.DCOMAB2, &MINWIZ.DCOMAB3, &MINWIZ.DCOMAB4, &MINWIZ.DCOMAB5,
                                        &MINWIZ.DCOMAB6, &MINWIZ.DCOMAB7, &MINWIZ.DCOMAB8, &MINWIZ.DCOMAB9, &MINWIZ.DCOMAB10};
    // User date i goes to column kFirstUserDateColumn + i, replacing the heading declareWindow
    // kept. Without a date-criteria record the declared headings stay.
    for (int i = 0; i < 10; ++i) keptHeadings[size_t(kFirstUserDateColumn + i)] = captions[i]->clip();
  }
}

// OpenCompanyList.
void ListWindow::open() {
  // The date criteria and captions are loaded before the window opens, so setHeadings below uses
  // the user-date headings.
  callProcedure(proc::LoadDateCriteria);
  writeVersionFile();
  readCaptions();
  w.open();
  opened = true;
  lastRecount = rt::clockNow();
  RefreshTaskPanel();
  setHeadings();
  RefreshFilterButton();
  // The first count is a full reload, so its answer refreshes the list as well as the totals.
  StartCompanyListCount(true);
  EFILE_TO_EMAIL = rt::getIni("efiling", "InstructionMailbox", "", "tessalon.ini");
  formsProgram = "forms";
  exchangeProgram = "exchange";
  w.control(LIST).lineHeight(GLO::LISTBOXLINEHEIGHT);
  moskinShown = !rt::clip(rt::getIni("Controls", "exePath", "", "MoskinDBManager.ini")).empty();
  w.enableMenu(MENU_IMPORT_MOSKIN, moskinShown);
  bool syncOn = GLO::ENABLESYNCIN || GLO::ENABLESYNCOUT;
  w.enableMenu(MENU_SYNC_NOW, syncOn);
  if (syncOn) RunSyncNow();
  // The list starts sorted by name, ascending. previousOrder 0 makes the first RefreshCompanyList
  // rebuild it from the top.
  sortColumn = kNameColumn;
  descending = false;
  previousOrder = 0;
  applyRights();
}

// The task panel with the recent companies, and the list read, the first time.
void ListWindow::buildPanelAndList() {
  buildTaskPanel();
  LoadRecentCompanies();
  RefreshRecentTasks();
  RefreshCompanyList();
}

void ListWindow::windowOpened() {
  // Service messages are shown when the ini setting is 1, which is also the default.
  if (rt::getIniNumber("preferences", "Service Messages at Startup", 1, "tessalon.ini") == 1)
    callProcedure(proc::ShowServiceMessages, "1", "0");
  CheckDuplicatePersons();
  RefreshTaskPanel();
  // The task panel and the first read happen only if the panel is not built yet; gainedFocus makes
  // the same check.
  if (!panelBuilt) buildPanelAndList();
  w.select(LIST);
}

void ListWindow::gainedFocus() {
  // Coming back after a loss of focus starts a totals recount. The rights are re-read on every
  // gain, and this thread claims the instance marker again.
  if (lostFocus) {
    StartCompanyListCount(false);
    lostFocus = false;
  }
  rights = companyListRights();
  applyRights();
  w.showWindow(true);
  COMPANY_LIST_THREAD = rt::thisThread();
  if (panelBuilt) {
    refreshFlag = true;
    RefreshCompanyList();
  } else {
    buildPanelAndList();
  }
}

void ListWindow::closeAsked() {
  if (rt::message("Are you sure you wish to exit?", "Close Program", rt::Icon::Information,
                  rt::BUTTON_YES | rt::BUTTON_NO) == rt::BUTTON_YES) {
    rt::Event down;
    down.code = rt::EVENT_CLOSEDOWN;
    // Yes asks the frame thread to close the whole program; No keeps the list open.
    rt::post(frameThread(), down);
  } else {
    w.keepOpen();
  }
}

void ListWindow::handle(const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_OPENWINDOW: windowOpened(); break;
    case rt::EVENT_LOSEFOCUS: lostFocus = true; break;
    case rt::EVENT_GAINFOCUS: gainedFocus(); break;
    case rt::EVENT_TIMER: timer(); break;
    case rt::EVENT_SIZED:
      // A positive param gives the new number of visible lines. The reload is posted rather than
      // done at once.
      if (e.param > 0) pager.setLines(int(e.param));
      w.post(EVENT_RELOAD);
      break;
    case EVENT_RELOAD:
      refreshFlag = true;
      RefreshCompanyList();
      break;
    case EVENT_TASK: task(int(e.param)); break;
    case rt::EVENT_CLOSEWINDOW: closeAsked(); break;
    case rt::EVENT_HEADERPRESSED:
      if (e.control == LIST) headerClicked(int(e.param));
      break;
    case rt::EVENT_NEWSELECTION:
      // The selection param is a 1-based row, so it is stored 0-based; 0 is ignored.
      if (e.control == LIST && e.param > 0) {
        pager.setHighlight(int(e.param) - 1);
        selectionChange();
      }
      break;
    case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
      move(e.code, e.param);
      break;
    case rt::EVENT_ALERTKEY: keyPressed(int(e.param), e.text); break;
    case rt::EVENT_REJECTED:
      // A rejected control is redrawn and given the focus again.
      w.display(e.control);
      w.select(e.control);
      break;
    case rt::EVENT_ACCEPTED:
      if (e.control == LIST) {
        // Accepting on the list first highlights the accepted row, then opens it; any other
        // control's id is passed straight on as a command.
        if (e.param > 0) pager.setHighlight(int(e.param) - 1);
        command(OPEN_BUTTON);
      } else {
        command(e.control);
      }
      break;
    default:
      break;
  }
}

// CloseCompanyList (the recent companies saved and the tables closed first).
void ListWindow::close() {
  // sortColumn 0 strips the sort mark from every heading.
  sortColumn = 0;
  setHeadings();
  COMPANYFLAG = 0;
  COMPANY_LIST_THREAD = 0;
  // A non-zero response is passed on through GLOBALRESPONSE; otherwise GLOBALRESPONSE is set to 2.
  GLOBALRESPONSE = response ? response : 2;
}

}  // namespace tq::colist
