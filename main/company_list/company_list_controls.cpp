// The declaration of the Company List window: menus, the list on its tab,
// the counts and buttons under it.
#include "main/company_list/company_list_controls.h"

#include "main/company_list/list_window.h"
#include "runtime/ui/window.h"

namespace tq::colist {

namespace {

using namespace rt::ui;

void declareFrameAndMenus(Window& w) {
  // The window is an MDI child that opens maximised and can be resized; its timer events drive
  // ListWindow::timer, where the sync and recount intervals are checked.
  w.at({0, 0, 525, 275}).flags(WF_MDI_CHILD | WF_RESIZABLE | WF_MAXIMISED | WF_SYSTEM_MENU).font("MS Sans Serif", 8).timer(50);
  // Entries with id 0 are headings or submenus; only the numbered items raise commands, through
  // ListWindow::command.
  w.menus({{0, "&File", "", "", false,
            {{MENU_EMAIL_DATA, "Email Data Files"},
             {MENU_BACKUP, "Backup/Restore Data Files"},
             {MENU_IMPORT_CSV, "Import from CSV Files"},
             {MENU_REQUEST_CAC, "Request CAC Codes", "Request CAC Codes from Companies House"},
             {MENU_IMPORT_MOSKIN, "Import Moskin Company Data"}}},
           {0, "Forms/Reports", "", "", false, {{MENU_REPORT_LIST, "Show List"}}},
           {0, "&Tools", "", "", false,
            {{0, "Maintenance", "", "", false, {{MENU_CROSS_CHECK, "Cross-check all Directors Interests in Own Shares"},
                                                 {MENU_CHECK_TRANSFERS, "Check Share Transfers for all companies"}}},
             {MENU_SYNC_NOW, "Sync Now"}}}});
}

void declareList(ListWindow& l) {
  Window& w = l.w;
  w.add(Kind::Panel, PANEL, "", {4, 5, 125, 249}).anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_BOTTOM);
  w.add(Kind::Sheet, SHEET, "", {132, 4, 389, 251}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, TAB, "Companies").parent(SHEET);
  // The list draws from l.rows, which ListWindow::showPage replaces after each move. The columns
  // and icons come from the same tables that declareWindow reads the headings from.
  auto& list = w.add(Kind::List, LIST, "", {136, 10, 381, 223}).parent(TAB).anchor(ANCHOR_GROW).rows(l.rows).pageLoaded();
  for (auto& c : companyListColumns()) list.column(c);
  list.icons(companyListIcons());
  list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
  // Alert keys come back as EVENT_ALERTKEY to keyPressed. Insert, Delete and Ctrl+Enter act as the
  // New, Delete and Open buttons, while Backspace and the character keys feed the locator.
  for (int k : {int(KEY_BACKSPACE), int(KEY_INSERT), int(KEY_DELETE), KEY_CTRL_ENTER}) list.alertKey(k);
  for (int k : characterKeys()) list.alertKey(k);
  w.alertKey(KEY_CTRL_ALT_F8);
}

// The counts, the buttons, and the commands the task panel mirrors.
void declareBottom(ListWindow& l) {
  Window& w = l.w;
  // The counts and the Filter button stay at the bottom left as the window resizes; the four
  // action buttons keep to the bottom right.
  unsigned bottomLeft = ANCHOR_LEFT | ANCHOR_BOTTOM, bottomRight = ANCHOR_RIGHT | ANCHOR_BOTTOM;
  w.add(Kind::Prompt, DISPLAYED_PROMPT, "Displayed", {136, 258, 34, 10}).anchor(bottomLeft);
  // use() ties these strings to l.displayed and l.total, which timer() sets before it calls
  // display().
  w.add(Kind::String, DISPLAYED, "", {170, 258, 30, 10}).anchor(bottomLeft).use(l.displayed);
  w.add(Kind::Button, FILTER_BUTTON, "Filter", {202, 257, 34, 12}).anchor(bottomLeft);
  // The busy image starts hidden. StartCompanyListCount shows it, and the timer hides it once the
  // count thread raises a refresh flag.
  w.add(Kind::Image, BUSY, "progress.gif", {238, 258, 12, 10}).anchor(bottomLeft).flags(CF_HIDDEN);
  w.add(Kind::Prompt, TOTAL_PROMPT, "Total", {254, 258, 20, 10}).anchor(bottomLeft);
  w.add(Kind::String, TOTAL, "", {274, 258, 30, 10}).anchor(bottomLeft).use(l.total);
  w.add(Kind::Button, NEW_BUTTON, "New", {310, 257, 50, 14}).tip("Insert a New Company").anchor(bottomRight);
  w.add(Kind::Button, OPEN_BUTTON, "Open", {362, 257, 50, 14}).tip("Select Highlighted Company").anchor(bottomRight);
  w.add(Kind::Button, DELETE_BUTTON, "Delete", {414, 257, 50, 14}).tip("Delete Highlighted Company").anchor(bottomRight);
  w.add(Kind::Button, EXIT_BUTTON, "Exit Program", {466, 257, 50, 14}).tip("Exit the program").anchor(bottomRight);
  // Commands the task panel mirrors: the full-sync warning and the formation program.
  w.add(Kind::Button, FULL_SYNC, "Full Sync Required", {0, 0, 1, 1}).flags(CF_HIDDEN);
  w.add(Kind::Button, FORMATIONS, "Formations", {0, 0, 1, 1}).flags(CF_HIDDEN);
}

}  // namespace

// Headings are kept by 1-based column number so setHeadings can restore each heading without its
// mark; readCaptions later overwrites the user-date columns.
void declareWindow(ListWindow& l) {
  declareFrameAndMenus(l.w);
  declareList(l);
  declareBottom(l);
  auto cols = companyListColumns();
  // c runs from 1 to kColumns against the 0-based column table; for example, column 1 keeps
  // cols[0]'s heading.
  for (int c = 1; c <= kColumns; ++c) l.keptHeadings[size_t(c)] = cols[size_t(c - 1)].heading;
}

}  // namespace tq::colist
