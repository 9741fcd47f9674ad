/*
 * Shows the REPORTS rows as a one-column list and returns the REP:ID of the chosen row. The rows
 * are copied into a vector before the window opens. The list, the highlight, the type-ahead and
 * the final REPORTS buffer all work by 1-based position in that vector. highlight keeps the
 * description and the Select button in step with the highlighted row; choose accepts only rows
 * with a non-zero ID and then closes the window. A read error closes the window at once with
 * result 0.
 */
#include "functions/menus/REPORTMENU.h"

#include <vector>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/reports.h"
#include "runtime/core/file_warning.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/window.h"

namespace tq {
namespace {

constexpr int kWhite = 0xFFFFFF;

// Reads every row in REP:ORDER order; false after a read error, which the
// user has been told of.
bool readEntries(std::vector<REPORTS_RECORD>& entries) {
  // The loop stops at the first non-zero code; kRecordNotAvailable marks the end of the table and
  // counts as success. Any other code, including a failure of set, is reported and leaves entries
  // partial.
  int rc = REPORTS.set(REPORTS_RECORD::ORDERKEY);
  while (rc == 0 && (rc = REPORTS.next()) == 0) entries.push_back(REP);
  if (rc == rt::kRecordNotAvailable) return true;
  rt::fileWarning(REPORTS.errorCode(), REPORTS.errorText(), "Reports");
  return false;
}

rt::ui::Row rowOf(const REPORTS_RECORD& entry) {
  rt::ui::Cell cell{entry.NAME.clip()};
  // Heading rows (ID 0) keep the heading grey for text whether or not they are selected, on a
  // white selected background.
  if (entry.ID == 0) {
    cell.fg = cell.selectedFg = REPORTMENU_HEADINGCOLOUR;
    cell.selectedBg = kWhite;
  }
  return rt::ui::Row{{cell}, entry.ORDER};
}

// The row a typed character moves to (1-based) from `current`.
int rowForKey(const std::vector<REPORTS_RECORD>& entries, int current, int key) {
  // No entries gives 0, meaning no row.
  if (entries.empty()) return 0;
  // Typing the first character of the highlighted row's ORDER again steps down one row, staying on
  // the last row. For example, on a row with ORDER 3, typing '3' moves to the next row.
  if (current >= 1) {
    std::string order = std::to_string(entries[current - 1].ORDER);
    if (!order.empty() && order[0] == static_cast<char>(key))
      return current < static_cast<int>(entries.size()) ? current + 1 : current;
  }
  // Otherwise a digit selects the first row whose ORDER is at least that digit: with ORDERs 1, 3
  // and 7, typing '5' gives row 3. A non-digit counts as 0, and when no row qualifies the
  // highlight stays where it is.
  int value = key >= '0' && key <= '9' ? key - '0' : 0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].ORDER >= value) return static_cast<int>(i) + 1;
  return current;
}

// Lets the menu be started as proc::REPORTMENU; the thread parameters are ignored.
ProcedureRegistration registration(proc::REPORTMENU, [](const rt::ThreadParameters&) { REPORTMENU(); });

}  // namespace

int32_t REPORTMENU() {
  using namespace rt::ui;
  // REPORTS stays open for the whole function, including the final write to its buffer.
  rt::TableUse use(REPORTS);
  std::vector<REPORTS_RECORD> entries;
  int32_t result = 0;
  bool readable = readEntries(entries);
  ListRows rows;
  std::string description;
  // Highlighted row, 1-based; 0 means none.
  int highlighted = 0;

  Window w("Forms/Reports", "ReportMenu");
  w.at({0, 0, 430, 250}).flags(WF_MODAL | WF_RESIZABLE | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, REPORTMENU_SHEET, "", {4, 4, 422, 222}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, REPORTMENU_TAB, "Tab 1").parent(REPORTMENU_SHEET);
  w.add(Kind::Prompt, REPORTMENU_LISTPROMPT, "Select Form/Report from the list:", {10, 20, 200, 10})
      .parent(REPORTMENU_TAB);
  auto& list = w.add(Kind::List, REPORTMENU_LIST, "", {10, 32, 410, 130}).rows(rows).anchor(ANCHOR_GROW)
                   .parent(REPORTMENU_TAB);
  list.column({.width = 400, .align = Align::Left, .indent = 2});
  list.decl().list.headerless = true;
  // Each printable ASCII key is raised as an alert key, so typing reaches the type-ahead in the
  // EVENT_ALERTKEY case.
  for (int c = 32; c < 127; ++c) list.alertKey(c);
  w.add(Kind::Prompt, REPORTMENU_DESCRIPTIONPROMPT, "Description of highlighted entry:", {10, 166, 200, 10})
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM).parent(REPORTMENU_TAB);
  w.add(Kind::Box, REPORTMENU_BOX, "", {10, 178, 410, 42}).anchor(ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM)
      .parent(REPORTMENU_TAB);
  w.add(Kind::Text, REPORTMENU_DESCRIPTION, "", {14, 181, 402, 36}).flags(CF_READONLY).use(description)
      .anchor(ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM).parent(REPORTMENU_TAB);
  w.add(Kind::Button, REPORTMENU_SELECT, "Select Highlighted Entry", {262, 230, 100, 14}).flags(CF_DEFAULT)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, REPORTMENU_CLOSE, "Close", {366, 230, 60, 14}).flags(CF_CANCEL)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);

  // Returns null for 0 or an out-of-range row, so callers need no bounds check.
  auto chosen = [&]() -> const REPORTS_RECORD* {
    return highlighted >= 1 && highlighted <= static_cast<int>(entries.size()) ? &entries[highlighted - 1] : nullptr;
  };
  // Row 0 clears the description and disables Select without selecting a list row.
  auto highlight = [&](int row) {
    highlighted = row;
    const REPORTS_RECORD* entry = chosen();
    description = entry ? entry->DESCRIPTION.clip() : std::string();
    if (row >= 1) w.selectRow(REPORTMENU_LIST, row);
    w.enable(REPORTMENU_SELECT, entry && entry->ID != 0);
    w.display();
  };
  // Headings are ignored, so double-clicking one does nothing.
  auto choose = [&] {
    const REPORTS_RECORD* entry = chosen();
    if (!entry || entry->ID == 0) return;
    result = entry->ID;
    w.post(rt::EVENT_CLOSEWINDOW);
  };

  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW:
        // The read warning has already been shown; the window closes with result 0.
        if (!readable) {
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
        }
        for (const auto& entry : entries) rows.add(rowOf(entry));
        highlight(entries.empty() ? 0 : 1);
        w.select(REPORTMENU_LIST);
        break;
      case rt::EVENT_NEWSELECTION:
        if (e.control == REPORTMENU_LIST) highlight(w.selectedRow(REPORTMENU_LIST));
        break;
      case rt::EVENT_ALERTKEY:
        // Keys that arrive with control 0 are handled as well as those from the list.
        if (e.control == REPORTMENU_LIST || e.control == 0)
          highlight(rowForKey(entries, highlighted, static_cast<int>(e.param)));
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == REPORTMENU_LIST) {  // a double click
          highlight(w.selectedRow(REPORTMENU_LIST));
          choose();
        } else if (e.control == REPORTMENU_SELECT) {
          choose();
        } else if (e.control == REPORTMENU_CLOSE) {
          w.post(rt::EVENT_CLOSEWINDOW);
        }
        break;
      default:
        break;
    }
  }
  // The buffer is cleared first, so it stays empty when nothing was chosen; otherwise the
  // highlighted row's copy is put back in REP.
  REPORTS.clear();
  for (const auto& entry : entries)
    if (result != 0 && &entry == chosen()) REP = entry;
  GLOBALRESPONSE = result;
  return result;
}

}  // namespace tq
