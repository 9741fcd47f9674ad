// The list of instructions: opening (single instance, tables, firm set-up),
// the event loop and closing.
#include "formations/company_list_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/company_search/srch_category.h"
#include "dictionary/tables/company_search/srch_currency.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/company_search/srch_type.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "formations/company_list_state.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_window.h"
#include "formations/firm_setup.h"
#include "formations/focus_highlight.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::ecorp {

namespace {

using list::ListState;
using rt::ui::Window;

// Clears the single-instance mark on every exit from CompanyList once the mark exists, including
// the early return after a failed firm setup.
struct CompanyListThreadMark {
  ~CompanyListThreadMark() { COMPANYLIST_THREAD = 0; }
};

// Runs once on the open-window event. Views are set before the loads that use them, counts before
// the screen shows, and the check box gets focus last.
void opened(ListState& s) {
  using namespace list;
  buildTaskPanel(s);
  setFormationsView(s);
  setSearchesView(s);
  loadFormations(s);
  loadSearches(s);
  recount(s);
  showHeadings(s);
  enableButtons(s);
  s.w->display();
  s.w->select(INCLHIDDEN);
}

// Used after a resize and when the window is brought forward. The views are rebuilt so their line
// counts match the current size, both pagers reload and redraw, and refresh then re-checks the
// hidden and copy changes.
void reloadBoth(ListState& s) {
  using namespace list;
  setFormationsView(s);
  setSearchesView(s);
  s.formations.reload();
  s.searches.reload();
  showFormations(s);
  showSearches(s);
  recount(s);
  refresh(s);
}

void handleCompanyListEvent(ListState& s, const rt::Event& e) {
  using namespace list;
  switch (e.code) {
    case rt::EVENT_OPENWINDOW: opened(s); break;
    case rt::EVENT_ACCEPTED:
      // Accepting a row is reposted as pressing that tab's edit or view button, so both paths run
      // the same command.
      if (e.control == FORMATIONS) s.w->post(rt::EVENT_ACCEPTED, EDIT_DETAILS);
      else if (e.control == SEARCHES) s.w->post(rt::EVENT_ACCEPTED, VIEW_ENTRY);
      else command(s, e.control);
      break;
    case rt::EVENT_NEWSELECTION:
      if (e.control == FORMATIONS || e.control == SEARCHES) {
        common::PagedList<>& pager = e.control == FORMATIONS ? s.formations : s.searches;
        // The event parameter is a one-based row. A value of 0 or less keeps the current
        // highlight.
        if (e.param > 0) pager.setHighlight(int(e.param) - 1);
        pager.select();
        pager.selectionChanged(rt::clockNow());
      } else {
        // A selection change on any other control, such as the check box, goes to refresh, which
        // reloads when the applied state differs.
        refresh(s);
      }
      break;
    case rt::EVENT_HEADERPRESSED: headerClicked(s, e.control, int(e.param)); break;
    case rt::EVENT_ALERTKEY:
      if (e.control == FORMATIONS || e.control == SEARCHES) listKey(s, e.control, int(e.param), e.text);
      break;
    case rt::EVENT_SIZED: reloadBoth(s); break;
    default:
      // Scroll events for either list clear its locator first, then move the pager and redraw.
      if (e.code >= rt::EVENT_SCROLLUP && e.code <= rt::EVENT_SCROLLDRAG &&
          (e.control == FORMATIONS || e.control == SEARCHES)) {
        common::PagedList<>& pager = e.control == FORMATIONS ? s.formations : s.searches;
        pager.clearLocator();
        switch (e.code) {
          case rt::EVENT_SCROLLUP: pager.lineUp(); break;
          case rt::EVENT_SCROLLDOWN: pager.lineDown(); break;
          case rt::EVENT_PAGEUP: pager.pageUp(); break;
          case rt::EVENT_PAGEDOWN: pager.pageDown(); break;
          case rt::EVENT_SCROLLTOP: pager.top(); break;
          case rt::EVENT_SCROLLBOTTOM: pager.bottom(); break;
          default:
            // A drag position of 1 or below goes to the top, 100 or above to the bottom, and
            // anything between to dragThumb. For example, 50 calls dragThumb(50).
            if (e.param <= 1) pager.top();
            else if (e.param >= 100) pager.bottom();
            else pager.dragThumb(int(e.param));
        }
        if (e.control == FORMATIONS) showFormations(s);
        else showSearches(s);
      }
      // Sent by a second call of CompanyList. The window is shown, the thread mark is re-stored as
      // this thread, and both lists are reloaded.
      if (e.code == kBringForwardEvent) {
        s.w->showWindow(true);
        COMPANYLIST_THREAD = rt::thisThread();
        reloadBoth(s);
      }
      break;
  }
}

}  // namespace

// Opens the list window on the calling thread, allowing only one instance. A second caller posts
// kBringForwardEvent to the owning thread and returns.
void CompanyList() {
  using namespace list;
  int expected = 0;
  // On failure, expected receives the thread that owns the window, and that thread is where the
  // bring-forward event is posted.
  if (!COMPANYLIST_THREAD.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{kBringForwardEvent});
    return;
  }
  // Created only after the claim succeeds, so its destructor never clears a mark held by another
  // thread.
  CompanyListThreadMark mark;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  ListState s;
  s.startFolder = rt::currentFolder();
  // The TableUse objects live until CompanyList returns, so every table stays in use for the whole
  // event loop.
  rt::TableUse instructions(ECORPATION), orders(ALIAS_ECORPATION), bwa(BWA),
      objects(OBJECTS_TPS), articles(ARTICLES), types(SRCH_TYPE), categories(SRCH_CATEGORY), options(SRCH_OPTIONS),
      required(SRCH_REQUIRED), currencies(SRCH_CURRENCY), favourites(ES_FAVOURITES);
  firmSetupBeforeWindow();
  Window w("List of Previous e-Corpation Instructions", "CompanyList");
  s.w = &w;
  s.texts.firmName = FIRMVALUES.name.clip();
  declareWindow(w, s.texts);
  // Both list controls draw from the row stores that show() replaces.
  w.control(FORMATIONS).rows(s.formationRows);
  w.control(SEARCHES).rows(s.searchRows);
  w.open();
  // Firm setup after opening can fail and end the list, and the thread mark is then released by
  // its destructor.
  if (!firmSetupAfterWindow(s.texts.customArticles)) return;
  s.texts.firmName = FIRMVALUES.name.clip();
  FocusHighlightClass highlight;
  highlight.initStandard(w);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop and so closes the list.
    if (e.code == rt::EVENT_NONE) break;
    handleCompanyListEvent(s, e);
    highlight.TAKEEVENT(e);
  }
}

}  // namespace tq::ecorp
