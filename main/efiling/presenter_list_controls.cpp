/*
 * Builds the layout of the Presenters window: a four-column list bound to the caller's ListRows,
 * four buttons beneath it, and the alert keys that make the list and window report key presses to
 * the event loop. The ListRows passed to declarePresenterListWindow is the one the browse fills,
 * so the list shows whatever that object holds.
 */
#include "main/efiling/presenter_list_controls.h"

#include "runtime/rights/rights.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

using namespace rt::ui;

namespace {


// The two tick columns are icon-only and draw the one tick icon from a cell's value; the list
// alerts the insert and delete keys, right click and Backspace, so these reach keyPressed.
void declareList(Window& w, ListRows& rows) {
  w.add(Kind::List, presenter_list::LIST, "", {4, 4, 292, 168})
      .column(Column{.heading = "Name", .width = 120, .tip = "Name"})
      .column(Column{.heading = "", .width = 80, .tip = "Comments"})
      .column(Column{.heading = "eFiling (XML)", .width = 45, .align = Align::Centre, .iconOnly = true,
                     .tip = "eFiling enabled for this presenter"})
      .column(Column{.heading = "Consentry", .width = 40, .align = Align::Centre, .iconOnly = true,
                     .tip = "Consentry enabled for this presenter"})
      .icons({"~TICK.ico"})
      .rows(rows)
      .tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.")
      .alertKey(presenter_list::kInsertKey)
      .alertKey(presenter_list::kDeleteKey)
      .alertKey(KEY_MOUSERIGHT)
      .alertKey(KEY_BACKSPACE);
  // Every character key is alerted as well, so typing on the list reaches the incremental locator.
  for (int k : characterKeys()) w.control(presenter_list::LIST).alertKey(k);
}

void declarePresenterListButtons(Window& w) {
  w.add(Kind::Button, presenter_list::NEW, "New", {4, 178, 50, 14}).tip("Press to insert a new presenter's details");
  w.add(Kind::Button, presenter_list::OPEN, "Open", {58, 178, 50, 14})
      .tip("Press to edit/view highlighted presenter's details");
  w.add(Kind::Button, presenter_list::REMOVE, "Delete", {112, 178, 50, 14}).tip("Press to delete highlighted entry");
  w.add(Kind::Button, presenter_list::CLOSE, "Close", {246, 178, 50, 14}).flags(CF_CANCEL).tip("Close screen");
}

}  // namespace

void declarePresenterListWindow(Window& w, ListRows& rows) {
  // The window alerts rt::kSetAccessKey, which keyPressed answers by opening the access settings
  // for this window's rights.
  w.at({0, 0, 300, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE).alertKey(rt::kSetAccessKey);
  declareList(w, rows);
  declarePresenterListButtons(w);
}

}  // namespace tq
