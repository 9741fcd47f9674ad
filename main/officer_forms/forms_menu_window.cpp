/*
 * Shows a modal list of officer forms and reports for one series, lets the user pick one and
 * returns its identifier. fill rebuilds the REPORTS table from menuEntries for the current series
 * and reads it back into a Menu, whose rows the list control displays. declareFormsMenu binds the
 * list to those rows and the series radios to a string. ReportSelect_Dir runs the event loop: it
 * refills on a series change, moves by typed characters and refreshes the description after every
 * event.
 */
#include "main/officer_forms/forms_menu_window.h"

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/reports.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/officer_forms/screen_rules.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// State shared by the window and its helpers. Entries and rows are pushed together, so the 1-based
// list row n is entries[n-1].
struct Menu {
  // Either 0 or 1, matching the radio values; menuEntries uses it to choose the entries.
  int series = 1;
  std::vector<officer_forms::MenuEntry> entries;
  rt::ui::ListRows rows;
  // The read-only description control is bound to this string, so showHighlighted updates the
  // string and the control together.
  std::string description;
};

// Fills REPORTS again for the series and reads it back in REP:ORDER order.
void fill(Menu& m) {
  // Emptying the table first keeps entries of the other series from surviving a series switch.
  REPORTS.empty();
  for (const auto& e : officer_forms::menuEntries(m.series, DIR.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR)) {
    // Clears the record buffer so that no field of the previous entry carries into the next added
    // record.
    REPORTS.clear();
    REP.ORDER = e.order;
    REP.ID = e.id;
    REP.NAME = e.name;
    REP.DESCRIPTION = e.description;
    REPORTS.add();
  }
  m.entries.clear();
  std::vector<rt::ui::Row> rows;
  REPORTS.clear();
  REPORTS.set(REP.ORDERKEY);
  while (REPORTS.next() == 0) {
    m.entries.push_back({REP.ORDER, REP.ID, REP.NAME.str(), REP.DESCRIPTION.str()});
    rt::ui::Cell c{REP.NAME.str()};
    // An entry with id 0 cannot be chosen; it is drawn in light grey with a white selected
    // background.
    if (REP.ID == 0) {
      c.fg = c.selectedFg = rt::ui::rgb(229, 229, 229);
      c.selectedBg = rt::ui::rgb(255, 255, 255);
    }
    rows.push_back({{c}, REP.ID});
  }
  // Replacing the whole row set updates the list that declareFormsMenu bound to m.rows.
  m.rows.replace(std::move(rows));
}

// Returns null when no row is selected or the row lies past the entries. The pointer is into
// m.entries and is no longer valid after the next fill.
const officer_forms::MenuEntry* highlighted(const Menu& m, rt::ui::Window& w) {
  const int row = w.selectedRow(RSD_LIST);
  if (row < 1 || size_t(row) > m.entries.size()) return nullptr;
  return &m.entries[size_t(row) - 1];
}

void showHighlighted(Menu& m, rt::ui::Window& w) {
  const auto* e = highlighted(m, w);
  m.description = e ? e->description : std::string();
  w.setText(RSD_DESCR, m.description);
  // Select is enabled only for an entry with a nonzero id, so the button never confirms an id-0
  // entry.
  w.enable(RSD_SELECT, e && e->id != 0);
}

// A typed character moves to the next entry whose order begins with it, or
// to the first whose order is at least its digit.
void locate(Menu& m, rt::ui::Window& w, char ch) {
  const int row = w.selectedRow(RSD_LIST);
  const auto starts = [&](size_t i) {
    return i < m.entries.size() && !std::to_string(m.entries[i].order).empty() &&
           std::to_string(m.entries[i].order)[0] == ch;
  };
  // The check uses starts(row-1) for the highlighted entry and starts(row) for the one below it.
  // Example with orders 10, 11, 20: typing '1' on row 1 moves to row 2. Typing '1' again, the
  // entry 20 does not match, so the digit search below selects row 1, the first order of at least
  // 1.
  if (row >= 1 && starts(size_t(row) - 1) && starts(size_t(row))) {
    w.selectRow(RSD_LIST, row + 1);
    return;
  }
  // A non-digit counts as 0, which selects the first entry with a non-negative order. Nothing
  // moves when no order reaches the digit.
  const int digit = ch >= '0' && ch <= '9' ? ch - '0' : 0;
  for (size_t i = 0; i < m.entries.size(); ++i)
    if (m.entries[i].order >= digit) {
      w.selectRow(RSD_LIST, int(i) + 1);
      return;
    }
}

void declareFormsMenu(rt::ui::Window& w, Menu& m, std::string& series) {
  using namespace rt::ui;
  w.at({0, 0, 430, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE | WF_MODAL);
  w.add(Kind::Sheet, RSD_SHEET, "", {4, 4, 422, 222}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, RSD_TAB, "Tab 1").parent(RSD_SHEET);
  w.add(Kind::Prompt, RSD_LIST_PROMPT, "Select Form/Report from the list:", {10, 22, 200, 10}).parent(RSD_TAB);
  // The list grows with the window. The description and series controls stay pinned bottom left
  // and the buttons bottom right.
  auto& list = w.add(Kind::List, RSD_LIST, "", {10, 34, 410, 120}).parent(RSD_TAB).anchor(ANCHOR_GROW);
  list.column({"", 400}).lineHeight(11).rows(m.rows);
  list.alertKey(KEY_MOUSERIGHT);
  // Every character key is an alert key; the loop passes the first character of the event text to
  // locate.
  for (int k : characterKeys()) list.alertKey(k);
  w.add(Kind::Prompt, RSD_DESCR_PROMPT, "Description of highlighted entry:", {10, 158, 200, 10})
      .parent(RSD_TAB).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Box, RSD_DESCR_BOX, "", {10, 168, 410, 28}).parent(RSD_TAB).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Text, RSD_DESCR, "", {14, 170, 402, 24}).parent(RSD_TAB).flags(CF_READONLY)
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM).use(m.description);
  // The option writes the chosen radio's value, "0" or "1", into `series`, which the loop reads.
  w.add(Kind::Option, RSD_SERIES, "", {10, 200, 200, 14}).parent(RSD_TAB).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM)
      .use(series);
  w.add(Kind::Radio, RSD_PRE, "Pre Oct 09", {14, 202, 80, 10}).parent(RSD_SERIES).value("0");
  w.add(Kind::Radio, RSD_POST, "Post Oct 09", {100, 202, 80, 10}).parent(RSD_SERIES).value("1");
  w.add(Kind::Button, RSD_SELECT, "Select Highlighted Entry", {250, 230, 110, 16})
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM).flags(CF_DEFAULT);
  w.add(Kind::Button, RSD_CLOSE, "Close", {366, 230, 60, 16}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM).flags(CF_CANCEL);
}

}  // namespace

int32_t ReportSelect_Dir() {
  Menu m;
  // The starting series depends on today's date and the XML mode; the radios can switch it
  // afterwards.
  m.series = officer_forms::menuSeries(rt::today(), GLO::XML_MODE);
  rt::TableUse directors(DIRECTORS), persons(PERSON), reports(REPORTS);
  fill(m);
  std::string series = std::to_string(m.series);
  int32_t result = 0;
  rt::ui::Window w("Forms/Reports", "ReportSelect_Dir");
  declareFormsMenu(w, m, series);
  w.open();
  // Selecting row 1 before showHighlighted makes the description and the Select button show the
  // first entry as the window opens.
  w.selectRow(RSD_LIST, 1);
  showHighlighted(m, w);
  w.select(RSD_LIST);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if ((e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION) && e.control == RSD_SERIES) {
      // Any value other than "0" counts as series 1.
      const int chosen = series == "0" ? 0 : 1;
      // A new selection refills only when the series actually changed, while an accepted event
      // always refills. Either way the list goes back to row 1.
      if (chosen != m.series || e.code == rt::EVENT_ACCEPTED) {
        m.series = chosen;
        fill(m);
        w.selectRow(RSD_LIST, 1);
      }
    } else if (e.code == rt::EVENT_ALERTKEY && e.control == RSD_LIST && !e.text.empty()) {
      locate(m, w, e.text[0]);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == RSD_LIST) {
      const auto* h = highlighted(m, w);
      // An id-0 entry is ignored, so accepting it leaves the window open.
      if (h && h->id != 0) {
        result = h->id;
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == RSD_SELECT) {
      const auto* h = highlighted(m, w);
      if (h && h->id != 0) {
        result = h->id;
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == RSD_CLOSE) {
      result = 0;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    // After each event the description and the Select button follow the highlight, unless the
    // window is no longer open.
    if (w.isOpen()) showHighlighted(m, w);
  }
  // The result is also left in GLOBALRESPONSE, because the registration below discards the return
  // value.
  GLOBALRESPONSE = result;
  return result;
}

namespace {
// Registers ReportSelect_Dir under its procedure name; the thread parameters go unused.
const ProcedureRegistration kMenu(proc::ReportSelect_Dir, [](const rt::ThreadParameters&) { ReportSelect_Dir(); });
}  // namespace

}  // namespace tq
