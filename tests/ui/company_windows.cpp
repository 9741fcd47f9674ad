/*
 * Builds a company list window and an insert/change form over one shared Companies table, each
 * running on its own thread. CompanyList loops on accept, rebuilding its rows from a locked,
 * name-sorted snapshot on opening or REFRESH and flipping the order when the Name header is
 * pressed. New and Open start UpdateCompany on another thread, passing the request, the selected
 * id and the list's thread number. UpdateCompany copies the company under the table's mutex, lets
 * the form edit local strings and writes them back under the mutex on OK. It then posts REFRESH to
 * the list's thread, while deletes are confirmed and done on the list thread itself.
 */
#include "company_windows.h"

#include <algorithm>

#include "runtime/core/message.h"
#include "runtime/core/thread.h"

namespace fixture {

using namespace rt::ui;

// A function-local static built on the first call, so both threads share one table. Every read or
// write of rows or nextId here holds its mutex.
Companies& table() {
  static Companies t;
  return t;
}

// Only the two named columns are added when columns is below 3. Each extra column is added as "Col
// n" from 3 up, so 4 gives Name, Reg. No., Col 3 and Col 4.
void declareList(Window& w, ListRows& rows, int columns) {
  w.at({0, 0, 521, 260}).flags(WF_MDI_CHILD | WF_RESIZABLE | WF_SYSTEM_MENU).timer(50);
  w.add(Kind::Sheet, SHEET, "", {132, 4, 389, 251}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, TAB1, "Companies").parent(SHEET);
  w.add(Kind::Tab, TAB2, "Other").parent(SHEET);
  auto& list = w.add(Kind::List, LIST, "", {136, 20, 381, 200}).parent(TAB1).anchor(ANCHOR_GROW).rows(rows);
  list.tip("To re-sort the list, click on the column headings.");
  list.column({.heading = "Name", .width = 160, .resizable = true, .fixed = true});
  list.column({.heading = "Reg. No.", .width = 41});
  for (int c = 3; c <= columns; ++c) list.column({.heading = "Col " + std::to_string(c), .width = 40});
  w.add(Kind::Prompt, COUNT, "0", {136, 230, 60, 10}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  unsigned bottomRight = ANCHOR_RIGHT | ANCHOR_BOTTOM;
  w.add(Kind::Button, INSERT, "&New", {300, 240, 50, 14}).tip("Insert a New Company").anchor(bottomRight);
  w.add(Kind::Button, CHANGE, "&Open", {352, 240, 50, 14}).tip("Select Highlighted Company").anchor(bottomRight);
  w.add(Kind::Button, DELETE, "&Delete", {404, 240, 50, 14}).tip("Delete Highlighted Company").anchor(bottomRight);
  w.add(Kind::Button, CLOSE, "Close", {456, 240, 50, 14}).anchor(bottomRight).flags(CF_CANCEL);
}

// The controls are bound through use, so after OK the values are read straight from the caller's
// name, regNo, type and dormant. TYPE's radios store "LTD" or "PLC" into type.
void declareForm(Window& w, std::string& name, std::string& regNo, std::string& type, int& dormant) {
  w.at({0, 0, 220, 110}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 200, "&Name:", {6, 8, 40, 10});
  w.add(Kind::Entry, NAME, "", {50, 6, 160, 12}).use(name).flags(CF_REQUIRED);
  w.add(Kind::Prompt, 201, "Reg. No.:", {6, 24, 40, 10});
  w.add(Kind::Entry, REGNO, "", {50, 22, 60, 12}).use(regNo).picture("@s20");
  w.add(Kind::Option, TYPE, "Type", {6, 40, 120, 30}).use(type);
  w.add(Kind::Radio, TYPE_LTD, "Private", {12, 52, 50, 10}).parent(TYPE).value("LTD");
  w.add(Kind::Radio, TYPE_PLC, "Public", {66, 52, 50, 10}).parent(TYPE).value("PLC");
  w.add(Kind::Check, DORMANT, "Dormant", {140, 52, 60, 10}).use(dormant);
  w.add(Kind::Button, OK, "OK", {106, 88, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "Cancel", {160, 88, 50, 14}).flags(CF_CANCEL);
}

namespace {

// The row key is the company id, which selectedId maps back from the selected row. Names that
// start with "Z" get a red first cell.
Row rowOf(const Company& c) {
  Row r;
  r.key = c.id;
  r.cells = {{c.name}, {c.regNo}};
  if (c.name.rfind("Z", 0) == 0) r.cells[0].fg = rgb(255, 0, 0);
  return r;
}

// Sorts a copy taken under the lock, so the lock is not held while the rows are rebuilt.
void fill(ListRows& rows, bool descending) {
  auto all = table().snapshot();
  std::sort(all.begin(), all.end(), [descending](const Company& a, const Company& b) {
    return descending ? a.name > b.name : a.name < b.name;
  });
  std::vector<Row> out;
  for (auto& c : all) out.push_back(rowOf(c));
  rows.replace(std::move(out));
}

}  // namespace

void CompanyList(const rt::ThreadParameters& p) {
  Window w("Company List", "Company_List");
  ListRows rows;
  // A blank p1 gives two columns, and a non-numeric p1 makes std::stoi throw.
  declareList(w, rows, p.p1.empty() ? 2 : std::stoi(p.p1));
  bool descending = false;
  w.open();
  // Rows are numbered from 1. No selection, or an index out of range, yields id 0.
  auto selectedId = [&]() -> long long {
    int r = w.selectedRow(LIST);
    return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[r - 1].key : 0;
  };
  // Finds the previously selected company by key after reloading, so it stays selected across
  // re-sorts. Otherwise it falls back to row 1, or to 0 when the list is empty, and Open and
  // Delete are enabled only when rows exist.
  auto refresh = [&] {
    long long keep = selectedId();
    fill(rows, descending);
    w.setText(COUNT, std::to_string(rows.size()));
    int at = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].key == keep) at = static_cast<int>(i) + 1;
    w.selectRow(LIST, at ? at : (rows.empty() ? 0 : 1));
    bool any = !rows.empty();
    w.enable(CHANGE, any);
    w.enable(DELETE, any);
  };
  auto startForm = [&](const char* request) {
    // Passes this thread's number so the form can post REFRESH back here; id 0 stands for no
    // selection.
    rt::start(UpdateCompany, request, std::to_string(selectedId()), std::to_string(rt::thisThread()));
  };
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop and so the thread.
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW:
      case REFRESH:
        refresh();
        break;
      case rt::EVENT_HEADERPRESSED:
        // Only the first column's header toggles the order. Its heading is rewritten with a prefix
        // that differs by direction.
        if (e.param == 1) {
          descending = !descending;
          w.setHeading(LIST, 1, std::string(descending ? "\xC2\xAB" : "\xC2\xBB") + "Name");
          refresh();
        }
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == INSERT) startForm("1");
        if (e.control == CHANGE || (e.control == LIST && e.param > 0)) startForm("2");
        // Removes, under the lock, every company with the selected id. refresh runs whether or not
        // the user confirmed.
        if (e.control == DELETE && selectedId()) {
          auto name = rows[w.selectedRow(LIST) - 1].cells[0].text;
          if (rt::message("Are you sure you want to delete " + name + "?", "Confirm Delete",
                          rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) == rt::BUTTON_YES) {
            std::lock_guard<std::mutex> lock(table().mutex);
            auto& t = table().rows;
            long long id = selectedId();
            t.erase(std::remove_if(t.begin(), t.end(), [id](auto& c) { return c.id == id; }), t.end());
          }
          refresh();
        }
        if (e.control == CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
        break;
      default:
        break;
    }
  }
}

// p3 must hold a number, since std::stoi throws on an empty string. A blank p2 gives id 0.
void UpdateCompany(const rt::ThreadParameters& p) {
  bool insert = p.p1 == "1";
  long long id = std::stoll(p.p2.empty() ? "0" : p.p2);
  int listThread = std::stoi(p.p3);
  std::string name, regNo, type = "LTD";
  int dormant = 0;
  // In change mode the strings start from the stored company. If no company matches, they stay
  // empty and the empty-name check on OK blocks a save.
  if (!insert) {
    std::lock_guard<std::mutex> lock(table().mutex);
    for (auto& c : table().rows)
      if (c.id == id) {
        name = c.name;
        regNo = c.regNo;
      }
  }
  Window w(insert ? "Insert a Company" : "Change a Company", "UpdateCompany");
  declareForm(w, name, regNo, type, dormant);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Focus goes to the name entry when the window opens.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(NAME);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Cancel posts a close, then the check below skips the save because the control is not OK.
    if (e.control == CANCEL) w.post(rt::EVENT_CLOSEWINDOW);
    if (e.control != OK) continue;
    if (name.empty()) {
      rt::message("A company name is required.", "Insert a Company", rt::Icon::Exclamation);
      w.select(NAME);
      continue;
    }
    {
      std::lock_guard<std::mutex> lock(table().mutex);
      if (insert) {
        // nextId is read and advanced under the same lock, so two forms inserting at once get
        // different ids.
        table().rows.push_back({table().nextId++, name, regNo});
      } else {
        for (auto& c : table().rows)
          if (c.id == id) {
            c.name = name;
            c.regNo = regNo;
          }
      }
    }
    // REFRESH goes to the list's thread so it reloads its rows, and the form then closes itself.
    rt::Event refresh;
    refresh.code = REFRESH;
    rt::post(listThread, refresh);
    w.post(rt::EVENT_CLOSEWINDOW);
  }
}

}  // namespace fixture
