// Events_log: the "Report/Event Log" window, one per process, and the counts
// window LogEntryNumbers.
#include <atomic>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionary/globals/col.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "kit/task_panel.h"
#include "functions/text/STRIPNULLS.h"
#include "main/common/form_rights.h"
#include "main/events/archive_windows.h"
#include "main/events/date_binding.h"
#include "main/common/window_list.h"
#include "main/events/event_rules.h"
#include "main/events/events_log.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::eventslog {

namespace {

using rt::ui::Kind;

// Holds the thread id of the thread that runs the log window, or 0 while none does.
std::atomic<int> EventsLogThread{0};

constexpr const char* kEventsLogAccessKey = "Events Log";
constexpr const char* kEventsLogRights = "Access|Delete";

// The values follow the order of the list's icon names, counted from 1; 0 shows no icon.
enum FileIcon { ICON_NONE = 0, ICON_ARCHIVED = 1, ICON_MISSING = 2, ICON_PRESENT = 3, ICON_CHARGED = 4 };

// Archived takes precedence even when a name is stored. A name that is not a plain file name, or a
// filesystem error reported through the error_code, shows as missing instead of throwing.
int fileIcon() {
  if (EVE.ARCHIVEFLAG == 1) return ICON_ARCHIVED;
  if (EVE.PDF_FILENAME.blank()) return ICON_NONE;
  auto path = events::attachedFilePath(EVE.PDF_FILENAME.view());
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec) ? ICON_PRESENT : ICON_MISSING;
}

rt::ui::Row eventRow() {
  // The buffer is cleared after a failed lookup so the Company cell shows blank rather than the
  // previous row's company.
  ALIAS_COMPANY.clear();
  A_COM.COMPANYID = EVE.COMPANYID;
  if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) ALIAS_COMPANY.clear();
  std::string notes = EVE.NOTE.str();
  STRIPNULLS(notes, 1, 0);
  auto cell = [](std::string text, int icon = 0) {
    rt::ui::Cell c;
    c.text = std::move(text);
    c.icon = icon;
    return c;
  };
  rt::ui::Row r;
  r.key = EVE.EVENTID;
  // The cells follow the list's columns. A zero date shows blank, and cells[3] (the description)
  // is what enables the single-entry print menu.
  r.cells = {cell(EVE.DATE ? rt::format(int64_t(EVE.DATE), "@d06b") : std::string()),
             cell({}, fileIcon()),
             cell({}, EVE.XMLDOCREQUESTKEY.blank() ? 0 : ICON_CHARGED),
             cell(EVE.DESCRIPTION.clip()),
             cell(rt::cut(notes, 255)),
             cell(A_COM.NAME.clip()),
             cell(EVE.USER.clip())};
  return r;
}

struct LogState {
  // The arrow glyphs and the sort order both follow these two fields. Column 1 starts descending.
  int sortColumn = 1;      // 1 "Date" or 4 "Description"
  bool descending = true;
  int32_t company = 0;     // EVENT_COID of the last load
  uint32_t rights = 0;
  common::WindowList list;
};

// Builds the pager's view. The key, the starting record and the side test depend on whether one
// company (company != 0) or all companies are shown.
common::PagedView eventView(const LogState& s) {
  common::PagedView v;
  v.table = &EVENTS;
  const int32_t company = s.company;
  bool byDate = s.sortColumn == 1;
  if (company == 0) {
    v.key = byDate ? EVE.DATEKEY : EVE.DESCRIPTIONKEY;
    v.primeStart = [] { EVENTS.clear(); };
    v.side = [] { return 0; };
  } else {
    v.key = byDate ? EVE.COIDDATEKEY : EVE.COIDDESCRIPTIONKEY;
    v.primeStart = [company] {
      EVENTS.clear();
      EVE.COMPANYID = company;
    };
    // Returns -1 or 1 for a record outside the company, so the pager stays within that company's
    // entries.
    v.side = [company] { return EVE.COMPANYID < company ? -1 : EVE.COMPANYID > company ? 1 : 0; };
  }
  if (byDate) {
    // The thumb spreads 100 steps from the first to the last date.
    v.sortField = [] { return common::SortValue(int64_t(EVE.DATE)); };
    v.primeLocator = [company](const std::string& text, bool high) {
      EVENTS.clear();
      EVE.COMPANYID = company;
      // The typed text is a date number. With high set, TIME INT32_MAX places the locator after
      // every entry of that day.
      EVE.DATE = std::atoi(text.c_str());
      EVE.TIME = high ? INT32_MAX : 0;
    };
    v.thumbTable = true;
  } else {
    // Typing locates on the description.
    v.sortField = [] { return common::SortValue(rt::upper(EVE.DESCRIPTION.clip())); };
    v.primeLocator = [company](const std::string& text, bool high) {
      EVENTS.clear();
      EVE.COMPANYID = company;
      // The high bound pads to 200 characters with 0x7F. For example, "AB" becomes "AB" followed
      // by 198 such bytes, so every description that starts with "AB" sorts before it.
      EVE.DESCRIPTION = high ? text + std::string(200 - std::min<size_t>(text.size(), 200), '\x7F') : text;
      // The one-company key runs its dates and times downwards.
      if (company == 0) EVE.DATE = EVE.TIME = high ? INT32_MAX : INT32_MIN;
      else EVE.DATE = EVE.TIME = high ? INT32_MIN : INT32_MAX;
    };
  }
  v.build = eventRow;
  return v;
}

void markHeadings(rt::ui::Window& w, const LogState& s, bool plain = false) {
  auto heading = [&](int column, const char* caption) {
    std::string text = caption;
    // The sorted column gets a prefix showing its direction. The plain call before closing removes
    // the prefixes.
    if (!plain && s.sortColumn == column) text = std::string(s.descending ? "\xC2\xAB" : "\xC2\xBB") + text;
    w.setHeading(LIST, column, text);
  };
  heading(1, "Date");
  heading(4, "Description");
}

// The company hand-over of the two printed logs, from the highlighted entry's company.
void printHandOver() {
  ALIAS_COMPANY.clear();
  // The window's company is used when one is set. Otherwise the company of the record in EVE is
  // used, which is the highlighted entry after reread.
  A_COM.COMPANYID = EVENT_COID != 0 ? EVENT_COID : EVE.COMPANYID;
  if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) ALIAS_COMPANY.clear();
  COID = std::to_string(A_COM.COMPANYID);
  COMP_NAME = A_COM.NAME.view();
  std::string memo = rt::clip(A_COM.CORRESPADDRESS.view());
  // A non-blank correspondence-address memo is used in place of the company name for ARLONGCONAME.
  ARLONGCONAME = memo.empty() ? A_COM.NAME.clip() : memo;
  COMP_REG_NO = A_COM.REGNO.view();
}

// The task panel "Key" that explains the icons of the list: four disabled tasks.
void buildKeyPanel(POTaskPanelClass& p) {
  p.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, -1, -1);
  p.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  // Falls back to a grey disabled colour when the configured one is zero.
  p.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT,
                COL::TASKPANEL_TASKS_DISABLED ? COL::TASKPANEL_TASKS_DISABLED : int32_t(rt::ui::rgb(112, 112, 112)));
  p.SETFONT("MS Sans Serif", 13);
  p.SETMARGINS(5, 15, 5, 10);
  p.SETTASKSPACING(0);
  p.INIT(KEY_PANEL);
  int32_t header = p.ADDHEADER("Key", 0, true, "F_newdoc.ico");
  p.SETALWAYSEXPANDED(header);
  const char* keys[][3] = {
      {"Saved PDF Report File", "f_doctic.ico", ""},
      {"Saved PDF Report File Missing", "f_doccrs.ico", ""},
      {"Saved PDF Report has been Archived", "f_docarc.ico", ""},
      {"Charge has been incurred at Companies House", "g_pound.ico",
       "The attached image file incurred a charge at Companies House when originally downloaded. No further charge "
       "will be incurred for opening the image file."}};
  // Each task is disabled, so the panel only explains the icons and offers nothing to click.
  for (const auto& k : keys) {
    int32_t task = p.ADDTASK(k[0], 0, false, k[1], true, k[2]);
    p.SETDISABLED(header, task, true);
  }
  p.REFRESH();
}

}  // namespace

}  // namespace tq::eventslog

namespace tq {

void Events_log() {
  using namespace eventslog;
  int running = 0;
  // Only one thread can swap its id in for 0. A call from another thread brings the running window
  // to the front; a repeat call on the same thread just returns.
  if (!EventsLogThread.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Resets the claim on every exit from this function, including the early return when access is
  // refused.
  struct Release {
    ~Release() { EventsLogThread = 0; }
  } release;
  LogState s;
  s.rights = askRights(kEventsLogAccessKey, kEventsLogRights);
  // Bit 1 grants access and bit 2 grants delete, which the Delete button and command test.
  if (!(s.rights & 1)) {
    showAccessRestricted(kEventsLogAccessKey);
    return;
  }
  rt::TableUse events(EVENTS), aliasCompany(ALIAS_COMPANY), companies(COMPANY), officers(DIRECTORS),
      members(MEMBERS), persons(PERSON);
  // Kept so that a later EVENT_GAINFOCUS can tell whether EVENT_COID has changed since the last
  // load.
  s.company = EVENT_COID;

  using namespace rt::ui;
  Window w("Report/Event Log", "Events_log");
  s.list.window = &w;
  s.list.control = LIST;
  w.at({0, 0, 520, 250}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).alertKey(rt::kSetAccessKey);
  w.menus(
      {{0,
        "Forms/Reports",
        {},
        {},
        false,
        {{MENU_RANGE, "Events Log - Range of Dates"}, {MENU_HIGHLIGHTED, "Events Log - Currently Highlighted Entry"}}},
       {0, "&Tools", {}, {}, false, {{MENU_ARCHIVE, "Archive Events"}}}});
  auto col = [](std::string heading, int width, bool iconOnly = false, Align align = Align::Left) {
    Column c;
    c.heading = std::move(heading);
    c.width = width;
    c.iconOnly = iconOnly;
    c.align = align;
    return c;
  };
  w.add(Kind::List, LIST, "", {4, 4, 400, 200})
      .column(col("Date", 47, false, Align::Right))
      .column(col("", 11, true))
      .column(col("", 11, true))
      .column(col("Description", 203))
      .column(col("Notes", 300))
      .column(col("Company", 120))
      .column(col("", 400))
      .icons({"~f_docarc.ico", "~f_doccrs.ico", "~f_doctic.ico", "~g_pound.ico"})
      .pageLoaded()
      .rows(s.list.rows)
      .alertKey(KEY_INSERT)
      .alertKey(KEY_DELETE)
      .alertKey(KEY_CTRL | KEY_ENTER)
      .anchor(ANCHOR_GROW);
  // Character keys raise EVENT_ALERTKEY, which drives type-ahead locating in the description
  // order.
  for (int key : characterKeys()) w.control(LIST).alertKey(key);
  w.add(Kind::Image, KEY_PANEL, "", {408, 4, 108, 200}).anchor(ANCHOR_TOP | ANCHOR_RIGHT);
  w.add(Kind::Button, NEW, "New", {4, 210, 45, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, OPEN, "Open", {53, 210, 45, 14}).anchor(ANCHOR_BOTTOM);
  w.add(Kind::Button, DELETE, "Delete", {102, 210, 45, 14}).anchor(ANCHOR_BOTTOM);
  w.add(Kind::Button, SHOW_NUMBERS, "Show Entry Numbers", {160, 210, 80, 14})
      .tip("Display numbers of entries/charges")
      .anchor(ANCHOR_BOTTOM);
  w.add(Kind::Button, EFILING_LOG, "Companies House eFiling Log", {244, 210, 110, 14})
      .tip("Display detailed log of direct electronic filing with Companies House")
      .anchor(ANCHOR_BOTTOM);
  w.add(Kind::Button, CLOSE, "Close", {462, 210, 54, 14}).flags(CF_CANCEL).anchor(ANCHOR_BOTTOM | ANCHOR_RIGHT);
  w.open();
  POTaskPanelClass keyPanel;
  buildKeyPanel(keyPanel);
  markHeadings(w, s);

  // On a read error this saves the error, warns, closes the window and returns true, so the caller
  // skips the button update.
  auto readFailed = [&] {
    if (!s.list.pager.readError()) return false;
    RISAVEERROR(EVENTS);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Events");
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  };
  // New is hidden in the all-companies view because a new entry takes s.company as its company.
  // Delete also needs rights bit 2.
  auto buttons = [&] {
    bool empty = s.list.empty();
    w.hide(NEW, s.company == 0);
    w.enable(OPEN, !empty);
    w.enable(DELETE, !empty && (s.rights & 2));
    bool described = false;
    if (const auto* row = s.list.pager.highlighted()) described = !row->row.cells[3].text.empty();
    w.enableMenu(MENU_HIGHLIGHTED, described);
  };
  // The view is rebuilt on every load because the sort column, the direction or the company may
  // have changed. With fromTop false, the list is read again around the highlighted row.
  auto load = [&](bool fromTop) {
    s.list.setView(eventView(s));
    s.list.pager.setDescending(s.descending);
    if (fromTop) s.list.top();
    else s.list.reload();
    if (!readFailed()) buttons();
  };
  load(true);

  // The highlighted entry read again from the file; false when there is none.
  auto reread = [&] {
    // Fetches the entry by its id so the form works on the record as it is now in the file. The
    // result is false when the entry has gone.
    if (!s.list.selectHighlighted()) return false;
    int32_t id = EVE.EVENTID;
    EVENTS.clear();
    EVE.EVENTID = id;
    return EVENTS.get(EVE.BYEVENTID) == 0;
  };
  // The request is 1 for New, 2 for Open and 3 for Delete, as the commands below pass it.
  auto callForm = [&](int request) {
    GLOBALREQUEST = request;
    UpdateEvent();
    // After a confirmed insert, the record the form left in EVE is fetched by id and the list is
    // positioned on it. Every other outcome reloads around the highlight.
    if (GLOBALRESPONSE == 1 && request == 1 && EVENTS.get(EVE.BYEVENTID) == 0) {
      s.list.setView(eventView(s));
      s.list.locate(EVENTS.recordNumber());
      if (!readFailed()) buttons();
    } else {
      load(false);
    }
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The list's own selection and scroll events are handled first, before the window's events.
    if (s.list.take(e)) {
      if (!readFailed()) buttons();
      continue;
    }
    int command = 0;
    switch (e.code) {
      case rt::EVENT_GAINFOCUS:
        w.showWindow(true);
        s.rights = askRights(kEventsLogAccessKey, kEventsLogRights);
        // A changed company restarts from the top. Otherwise the current position is kept and only
        // the rights and rows are refreshed.
        if (EVENT_COID != s.company) {
          s.company = EVENT_COID;
          load(true);
        } else {
          load(false);
        }
        break;
      case rt::EVENT_HEADERPRESSED:
        // Only the Date and Description headings sort the list.
        if (e.control != LIST || (e.param != 1 && e.param != 4)) break;
        if (s.sortColumn == int(e.param)) {
          s.descending = !s.descending;
        } else {
          s.sortColumn = int(e.param);
          // A newly chosen column starts descending for Date and ascending for Description.
          s.descending = s.sortColumn == 1;
        }
        markHeadings(w, s);
        load(true);
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == KEY_INSERT) command = NEW;
        else if (e.param == KEY_DELETE) command = DELETE;
        else if (e.param == (KEY_CTRL | KEY_ENTER)) command = OPEN;
        else if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kEventsLogAccessKey, kEventsLogRights);
        else if (e.control == LIST && s.sortColumn == 4 && !e.text.empty()) {
          // Syncs the pager with the window's highlight so the search starts from the row the user
          // sees.
          s.list.selectHighlighted();
          if (s.list.pager.typeKey(int(e.param), e.text, rt::clockNow())) {
            s.list.show();
            buttons();
          }
        }
        break;
      case rt::EVENT_ACCEPTED:
        command = e.control == LIST ? OPEN : e.control;
        // A double-click on a row (param > 0) selects that row first, so reread opens the clicked
        // entry.
        if (e.control == LIST && e.param > 0) w.selectRow(LIST, int(e.param));
        break;
      default:
        break;
    }
    switch (command) {
      case NEW:
        // Repeats the hidden-button rule for the Insert key.
        if (s.company == 0) break;
        EVENTS.clear();
        EVE.COMPANYID = s.company;
        callForm(1);
        break;
      case OPEN:
        if (reread()) callForm(2);
        break;
      case DELETE:
        // Checks the delete right again because the Delete key bypasses the disabled button.
        if ((s.rights & 2) && reread()) callForm(3);
        break;
      case SHOW_NUMBERS:
        LogEntryNumbers();
        load(false);
        break;
      case EFILING_LOG:
        startProcedure(proc::EF_ViewEFLog, COID.clip(), "1", {}, 25000);
        break;
      case MENU_RANGE:
        // With all companies shown, the printed range takes its company from the highlighted
        // entry, so one must exist.
        if (s.company == 0 && !reread()) break;
        printHandOver();
        startProcedure(proc::PRINT_EVENTSLOG, {}, {}, {}, 25000);
        break;
      case MENU_HIGHLIGHTED:
        // Repeats the menu's enable rule, since the entry may have changed since the menu state
        // was set.
        if (!reread() || EVE.DESCRIPTION.blank()) break;
        printHandOver();
        startProcedure(proc::PRINTEVENT_SINGLE, "", std::to_string(EVE.EVENTID), {}, 25000);
        break;
      case MENU_ARCHIVE:
        ArchiveEvents();
        load(false);
        break;
      case CLOSE:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      default:
        break;
    }
  }
  markHeadings(w, s, true);
}

void LogEntryNumbers() {
  using namespace eventslog;
  using namespace rt::ui;
  rt::TableUse events(EVENTS);
  // The defaults count every dated entry up to today.
  int32_t from = 0, to = rt::today();
  long long entries = 0, charges = 0;
  auto count = [&] {
    entries = charges = 0;
    EVENTS.clear();
    // The company-date key primed with EVENT_COID starts at that company's entries. With 0 it
    // walks the whole file.
    EVE.COMPANYID = EVENT_COID;
    int key = EVE.COIDDATEKEY;
    // If positioning fails, both counts stay at zero.
    if (EVENTS.setAt(key) != 0) return;
    while (EVENTS.next() == 0) {
      // The key is ordered by company first, so the first record of another company ends the run.
      if (EVENT_COID != 0 && EVE.COMPANYID != EVENT_COID) break;
      // Uses continue rather than break, because the dates do not rise through the run: they
      // restart with each company when EVENT_COID is 0.
      if (EVE.DATE < from || EVE.DATE > to) continue;
      ++entries;
      if (!EVE.XMLDOCREQUESTKEY.blank()) ++charges;
    }
  };
  Window w("Log Entry Numbers", "LogEntryNumbers");
  w.at({0, 0, 200, 100}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Prompt, NUMBERS_FROM + 50, "Date Range:", {6, 6, 60, 10});
  w.add(Kind::Prompt, NUMBERS_FROM + 51, "From:", {6, 20, 24, 10});
  events::bindDate(w.add(Kind::Entry, NUMBERS_FROM, "", {32, 20, 50, 11}), from);
  w.add(Kind::Prompt, NUMBERS_FROM + 52, "To:", {90, 20, 16, 10});
  events::bindDate(w.add(Kind::Entry, NUMBERS_TO, "", {108, 20, 50, 11}), to);
  w.add(Kind::Button, NUMBERS_REFRESH, "Refresh Results", {6, 38, 70, 14});
  w.add(Kind::Prompt, NUMBERS_FROM + 53, "Entries:", {6, 58, 40, 10});
  w.add(Kind::String, NUMBERS_ENTRIES, "", {50, 58, 50, 10}).use(entries);
  w.add(Kind::Prompt, NUMBERS_FROM + 54, "Charges:", {6, 70, 40, 10});
  w.add(Kind::String, NUMBERS_CHARGES, "", {50, 70, 50, 10}).use(charges);
  w.add(Kind::Button, NUMBERS_CLOSE, "Close", {140, 80, 54, 14}).flags(CF_CANCEL);
  // Counts before opening so the first display already shows the figures for the default range.
  count();
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == NUMBERS_REFRESH) {
      // Recounts with the dates bound to the entries, then redraws the two bound counters.
      count();
      w.display();
    } else if (e.control == NUMBERS_CLOSE) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

namespace {
// Registers both windows by name so they can be started as procedures on their own threads.
ProcedureRegistration registerLog("Events_log", [](const rt::ThreadParameters&) { Events_log(); });
ProcedureRegistration registerNumbers("LogEntryNumbers", [](const rt::ThreadParameters&) { LogEntryNumbers(); });
}  // namespace

}  // namespace tq
