/*
 * Shows a paged, sortable pick list of members and, when the caller asked for a choice, hands back
 * the chosen member. SelectMember claims the process-wide openThread slot, builds a Selection,
 * declares and opens its window and runs its event loop. Every list action calls setUp to rebuild
 * the paged view from the current hand-over globals, then moves the pager, and then either show
 * repaints or failed closes the window on a read error. The answer goes back in GLOBALRESPONSE and
 * in the MEMBERS and PERSON buffers.
 */
#include "main/members/select_member_window.h"

#include <atomic>
#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/common/standard_warning.h"
#include "main/members/select_member_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;
using members::SelectOrder;

// Thread id of the thread running the window, 0 while none is open; SelectMember claims it by
// compare-exchange and its Release guard resets it.
std::atomic<int> openThread{0};

struct Selection {
  rt::ui::Window w{"Select a Member", "SelectMember"};
  rt::ui::ListRows rows;
  common::PagedList<> pager{common::PagedView{}};
  // setUp hands order to the view and descending to the pager; headerClicked changes both.
  SelectOrder order = SelectOrder::Name;
  bool descending = false, selecting = false;
  // 1 completed, 2 cancelled or nothing chosen; it starts at 2, so a window closed any other way
  // answers cancelled.
  int response = 2;
  std::string dateText;
  // Bound to the Include All check box; it is copied into M_FLAG when the box is accepted.
  int all = 0;

  // Called before every pager move, so a new date, flag, order or window height takes effect; the
  // list gets 15 lines when it reports no visible lines.
  void setUp() {
    pager.setView(members::selectMemberView(currentCompanyId(), order, M_TEMPDATE, M_FLAG == 1, TEMP_MEMBERID.clip()));
    pager.setDescending(descending);
    const int lines = w.visibleLines(SM_LIST);
    pager.setLines(lines > 0 ? lines : 15);
  }

  void show() {
    auto shown = pager.shownRows();
    // Every second row (indexes 1, 3, 5...) gets a fixed background colour when BROWSEBARS is 0.
    if (BROWSEBARS == 0)
      for (size_t i = 1; i < shown.size(); i += 2)
        for (auto& c : shown[i].cells) c.bg = 0xFFF1EE;
    rows.replace(std::move(shown));
    // The window counts list rows from 1, the pager from 0.
    w.selectRow(SM_LIST, pager.highlight() + 1);
    const bool any = !pager.rows().empty();
    w.enable(SM_OK, selecting && any);
    // The heading of the sorted column gets one mark for descending and another for ascending; the
    // other heading gets none.
    const char* mark = descending ? "\xC2\xAB" : "\xC2\xBB";
    w.setHeading(SM_LIST, 1, std::string(order == SelectOrder::Name ? mark : "") + "Surname");
    w.setHeading(SM_LIST, 3, std::string(order == SelectOrder::Folio ? mark : "") + "Folio");
    dateText = rt::format(int64_t(M_TEMPDATE), "@d06b");
    w.display();
  }

  // After a failed pager read this warns, sets answer 2, posts a close and returns true, so
  // callers skip show.
  bool failed() {
    if (!pager.readError()) return false;
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Members");
    response = 2;
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  }

  void reload(bool fromTop) {
    setUp();
    if (fromTop) pager.top();
    else pager.reload();
    if (!failed()) show();
  }

  void firstLoad() {
    setUp();
    // Taken before the clear below, which would wipe it.
    const std::string filedAs = MEM.FILEDAS.clip();
    // In select mode with a filed-as name already in the buffer, the buffer is cleared down to
    // company and filed-as, and locateAtBuffer opens the list on that member; otherwise the list
    // opens at the top.
    if (selecting && !filedAs.empty()) {
      MEMBERS.clear();
      MEM.COMPANYID = currentCompanyId();
      MEM.FILEDAS = filedAs;
      pager.locateAtBuffer();
    } else {
      pager.top();
    }
    if (!failed()) show();
  }

  void choose(int answer) {
    // The window's own selected row is taken first; 0 or less leaves the pager's highlight as it
    // is.
    const int row = w.selectedRow(SM_LIST);
    if (row > 0) pager.setHighlight(row - 1);
    // When select succeeds, MEM.PERSONID is used at once to fetch the person; a missing person
    // leaves PERSON cleared.
    if (pager.select()) {
      PERSON.clear();
      PER.PERSONID = MEM.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    } else {
      // Nothing to choose: never an answer of "completed" with a blank folio.
      MEMBERS.clear();
      answer = 2;
    }
    response = answer;
    w.post(rt::EVENT_CLOSEWINDOW);
  }

  // Column 1 (Surname) sorts by name and column 3 (Folio) by folio; any other column is ignored.
  // Clicking the sorted column flips the direction, another column starts ascending. The
  // highlighted row's position is kept so the list reopens there; position 0 goes to the top.
  void headerClicked(int column) {
    SelectOrder wanted;
    if (column == 1) wanted = SelectOrder::Name;
    else if (column == 3) wanted = SelectOrder::Folio;
    else return;
    if (wanted == order) descending = !descending;
    else order = wanted, descending = false;
    const auto* row = pager.highlighted();
    const int64_t at = row ? row->position : 0;
    setUp();
    if (at) pager.locate(at);
    else pager.top();
    if (!failed()) show();
  }

  void move(int code, long long param) {
    setUp();
    switch (code) {
      case rt::EVENT_SCROLLUP: pager.lineUp(); break;
      case rt::EVENT_SCROLLDOWN: pager.lineDown(); break;
      case rt::EVENT_PAGEUP: pager.pageUp(); break;
      case rt::EVENT_PAGEDOWN: pager.pageDown(); break;
      case rt::EVENT_SCROLLTOP: pager.top(); break;
      case rt::EVENT_SCROLLBOTTOM: pager.bottom(); break;
      case rt::EVENT_SCROLLDRAG: pager.dragThumb(int(param)); break;
      default: break;
    }
    if (!failed()) show();
  }

  void declare() {
    using namespace rt::ui;
    w.at({0, 0, 300, 220}).flags(WF_SYSTEM_MENU | WF_CENTRED);
    // Columns are added as Surname, Forenames, Folio, so headings 1 and 3 are the two that
    // headerClicked sorts by.
    auto& list = w.add(Kind::List, SM_LIST, "", {4, 4, 292, 160}).rows(rows).pageLoaded();
    for (auto [heading, width] : {std::pair{"Surname", 120}, std::pair{"Forenames", 100}, std::pair{"Folio", 50}}) {
      Column c;
      c.heading = heading;
      c.width = width;
      list.column(c);
    }
    w.add(Kind::Prompt, SM_DATE_PROMPT, "List of members as at:", {4, 170, 80, 10});
    w.add(Kind::Entry, SM_DATE, "", {86, 170, 50, 10}).flags(CF_READONLY).use(dateText);
    w.add(Kind::Button, SM_CALENDAR, "...", {138, 170, 14, 10});
    w.add(Kind::Check, SM_ALL, "Include All", {160, 170, 60, 10}).use(all);
    w.add(Kind::String, SM_NOTE, "Members shown in Red are not members as at the above date", {4, 184, 292, 10});
    w.add(Kind::Button, SM_OK, "OK", {196, 200, 48, 14}).tip("Accept highlighted member").flags(CF_DEFAULT);
    w.add(Kind::Button, SM_CANCEL, "Cancel", {248, 200, 48, 14}).tip("Cancel - do not accept highlighted member");
  }

  void run() {
    bool first = true;
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      switch (e.code) {
        case rt::EVENT_OPENWINDOW:
          // Only the first open loads the list; until then first stays true, so a focus event does
          // not reload.
          if (first) first = false, firstLoad();
          break;
        case rt::EVENT_GAINFOCUS:
          w.showWindow(true);
          // A second SelectMember call posts EVENT_GAINFOCUS here: the window comes forward and
          // the list is reread around its place.
          openThread = rt::thisThread();
          if (!first) reload(false);
          break;
        case rt::EVENT_HEADERPRESSED: headerClicked(int(e.param)); break;
        case rt::EVENT_NEWSELECTION:
          if (e.control == SM_LIST && e.param > 0) pager.setHighlight(int(e.param) - 1);
          break;
        case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
        case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
          move(e.code, e.param);
          break;
        case rt::EVENT_ACCEPTED:
          switch (e.control) {
            case SM_LIST:
              // Accepting a list row chooses it only in select mode.
              if (selecting) {
                if (e.param > 0) pager.setHighlight(int(e.param) - 1);
                choose(1);
              }
              break;
            case SM_OK: if (selecting) choose(1); break;
            // Cancel answers 2 in select mode; in browse mode it answers 1, and choose still loads
            // the highlighted member.
            case SM_CANCEL: choose(selecting ? 2 : 1); break;
            // M_FLAG and M_TEMPDATE both feed setUp, so the list restarts from the top after
            // either changes.
            case SM_ALL: M_FLAG = uint8_t(all ? 1 : 0); reload(true); break;
            case SM_CALENDAR: CALPOP(M_TEMPDATE); reload(true); break;
          }
          break;
        default: break;
      }
    }
  }
};

}  // namespace

// Request 4 asks for a choice; any other request browses with OK hidden.
void SelectMember() {
  const bool selecting = GLOBALREQUEST == 4;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  int expected = 0;
  // If another thread holds openThread, expected receives its id, that thread is told to come
  // forward, and this call answers 0.
  if (!openThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Declared after the claim, so only the claiming call clears openThread; it is destroyed after
  // the window and table uses.
  struct Release {
    ~Release() { openThread = 0; }
  } release;
  rt::TableUse m(MEMBERS), p(PERSON);
  Selection s;
  s.selecting = selecting;
  s.all = M_FLAG ? 1 : 0;
  s.declare();
  s.w.open();
  if (!selecting) {
    s.w.hide(SM_OK);
    s.w.disable(SM_OK);
  }
  s.run();
  // After a cancel the buffer is cleared only when the list was empty; with rows it keeps whatever
  // choose loaded.
  if (s.response == 2 && s.pager.rows().empty()) MEMBERS.clear();
  GLOBALRESPONSE = s.response;
}

static ProcedureRegistration selectMemberRegistration(proc::SelectMember,
                                                      [](const rt::ThreadParameters&) { SelectMember(); });

}  // namespace tq
