/*
 * Shows the person merge log in a resizable window: one list over PERSONMERGELOG under four tabs,
 * paged a screenful at a time by a PagedList built from persons::mergeLogView. Events from
 * w.accept drive the lambdas. setUp reapplies the current order's view and the page height before
 * every move. load goes to the top and builds the thumb table. show copies the pager's rows into
 * the list with banding, scroll bar, highlight and thumb. A read error warns and closes the
 * window. Typed keys reach the pager's locator only in the keyed orders 2 to 4.
 */
#include "main/persons/list_helpers.h"
#include "main/persons/browse_person_merge_log.h"

#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/personmergelog.h"
#include "main/common/standard_warning.h"
#include "main/persons/merge_log_rules.h"
#include "runtime/core/date.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

void BrowsePersonMergeLog() {
  using namespace rt::ui;
  rt::TableUse use(PERSONMERGELOG);
  Window w("Person Merge Log", "BrowsePersonMergeLog");
  ListRows rows;
  // order follows the selected tab and is read by setUp, so a tab change takes effect on the next
  // load rather than here.
  common::PagedList<> pager{persons::mergeLogView(1)};
  int order = 1;
  w.at({0, 0, 440, 260}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED);
  w.add(Kind::Sheet, ML_SHEET, "", {4, 4, 432, 232}).anchor(ANCHOR_GROW);
  const char* tabs[] = {"Order Added", "By Surname", "By Address", "By Postcode"};
  for (int i = 0; i < 4; ++i) w.add(Kind::Tab, ML_TAB_ADDED + i, tabs[i]).parent(ML_SHEET);
  auto& list = w.add(Kind::List, ML_LIST, "", {8, 20, 424, 212}).anchor(ANCHOR_GROW).rows(rows).pageLoaded();
  for (const Column& c : persons::mergeLogColumns()) list.column(c);
  list.alertKey(KEY_BACKSPACE);
  for (int k : characterKeys()) list.alertKey(k);
  w.add(Kind::Button, ML_CLOSE, "Close", {384, 240, 50, 14}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM).flags(CF_DEFAULT);

  // On a read error this warns, posts a close and returns true so the caller skips show; the close
  // itself arrives later as an event.
  auto failed = [&] {
    if (!pager.readError()) return false;
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "PersonMergeLog");
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  };
  auto setUp = [&] {
    pager.setView(persons::mergeLogView(order));
    int lines = w.visibleLines(ML_LIST);
    // visibleLines can be 0 or less before the list is laid out; a 20-line page is used then.
    pager.setLines(lines > 0 ? lines : 20);
  };
  auto show = [&] {
    auto shown = pager.shownRows();
    persons::band(shown, BROWSEBARS == 0);
    rows.replace(std::move(shown));
    // The scroll bar shows only when the page is full, for example 20 rows on 20 lines; fewer rows
    // mean everything already fits.
    w.showScrollBar(ML_LIST, int(pager.rows().size()) >= pager.lines());
    // The list counts rows from 1 and the pager from 0; the list selection event converts back the
    // other way.
    w.selectRow(ML_LIST, pager.highlight() + 1);
    if (pager.hasThumbTable()) w.setProgress(ML_LIST, persons::thumbPosition(pager));
    w.display();
  };
  auto load = [&] {
    setUp();
    pager.top();
    if (failed()) return;
    pager.buildThumbTable();
    show();
  };
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW: load(); break;
      case rt::EVENT_SIZED: setUp(); pager.reload(); if (!failed()) show(); break;
      case rt::EVENT_NEWSELECTION:
        if (e.control == ML_SHEET) {
          // Tab controls are numbered on from ML_TAB_ADDED, so "Order Added" gives order 1 and "By
          // Postcode" gives 4, matching mergeLogView's cases.
          order = w.selectedTab(ML_SHEET) - ML_TAB_ADDED + 1;
          pager.clearLocator();
          load();
        } else if (e.control == ML_LIST && e.param > 0) {
          pager.setHighlight(int(e.param) - 1);
          pager.selectionChanged(rt::clockNow());
          show();
        }
        break;
      case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
      case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
        setUp();
        // Unlike persons::scrollPage, an empty list ignores top and bottom too, and the locator is
        // kept.
        if (pager.rows().empty()) break;
        if (e.code == rt::EVENT_SCROLLUP) pager.lineUp();
        else if (e.code == rt::EVENT_SCROLLDOWN) pager.lineDown();
        else if (e.code == rt::EVENT_PAGEUP) pager.pageUp();
        else if (e.code == rt::EVENT_PAGEDOWN) pager.pageDown();
        else if (e.code == rt::EVENT_SCROLLTOP) pager.top();
        else if (e.code == rt::EVENT_SCROLLBOTTOM) pager.bottom();
        else pager.dragThumb(int(e.param));
        // Any move drops the typed locator text, so the next key starts a new search from the new
        // page.
        pager.clearLocator();
        if (!failed()) show();
        break;
      case rt::EVENT_ALERTKEY:
        // Typing goes to the locator of the keyed orders; nothing else is done on the list.
        if (e.control == ML_LIST && order > 1) {
          setUp();
          // show runs only when typeKey returns true and no read error followed.
          if (pager.typeKey(int(e.param), e.text, rt::clockNow()) && !failed()) show();
        }
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == ML_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
        else if (e.control == ML_LIST) show();  // a double click only refreshes
        break;
      default: break;
    }
  }
}

// Registers the window under "BrowsePersonMergeLog" so it can be started by name; the thread
// parameters are ignored.
static ProcedureRegistration registerBrowsePersonMergeLog("BrowsePersonMergeLog",
                                                          [](const rt::ThreadParameters&) { BrowsePersonMergeLog(); });

}  // namespace tq
