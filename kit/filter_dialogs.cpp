// The query builder's two small windows: "Query Name", which asks for the
// name of a new query, and "Query List", where a saved query is chosen or
// deleted. Both are modal on the caller's thread.
#include "kit/filter_list.h"

#include <algorithm>

#include "runtime/core/message.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

// Control ids of the "Query Name" window.
enum : int { PROMPT = 1, NAME = 2, OK = 3, CANCEL = 4 };
// Control ids of the "Query List" window.
enum : int { NAMES = 1, SELECT = 2, DELETE = 3, CLOSE = 4 };

// A query name becomes part of an INI section name and is read back up to
// its first comma: commas and square brackets are left out of it.
std::string storableName(const std::string& typed) {
  std::string out;
  // For example, "Top, [A]" is stored as "Top A"; the result is clipped and cut to 50 characters,
  // the width of the name entry.
  for (char c : rt::clip(typed))
    if (c != ',' && c != '[' && c != ']' && c != '\n' && c != '\r') out += c;
  return rt::cut(rt::clip(out), 50);
}

}  // namespace

void CFilterList::ASKQUERYNAME() {
  auto names = QUERYNAMES();
  std::string typed;
  rt::ui::Window w("Query Name");
  w.at({0, 0, 190, 48}).flags(rt::ui::WF_MODAL | rt::ui::WF_CENTRED | rt::ui::WF_SYSTEM_MENU);
  w.add(rt::ui::Kind::Prompt, PROMPT, "&Query Name:", {6, 9, 50, 10});
  w.add(rt::ui::Kind::Entry, NAME, "", {60, 8, 124, 11}).use(typed).picture("@s50");
  w.add(rt::ui::Kind::Button, OK, "Ok", {86, 28, 46, 14}).flags(rt::ui::CF_DEFAULT);
  w.add(rt::ui::Kind::Button, CANCEL, "Cancel", {138, 28, 46, 14}).flags(rt::ui::CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Closing the window from its system menu leaves no name, so the caller treats it like Cancel.
    if (e.code == rt::EVENT_CLOSEWINDOW) CURRENTQUERY.clear();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == OK) {
      CURRENTQUERY = storableName(typed);
      // The cleaned name, not the typed text, is compared with the registered names, so "A,B"
      // clashes with an existing "AB".
      bool taken = std::any_of(names.begin(), names.end(), [&](const auto& n) { return n.second == CURRENTQUERY; });
      // A blank name is not checked against the list; it closes the window with CURRENTQUERY
      // empty, which SAVE takes as "do not save".
      if (taken && !CURRENTQUERY.empty()) {
        rt::message("This Query name already exists!", "Error!");
        w.select(NAME);
        continue;
      }
      w.close();
    } else if (e.control == CANCEL) {
      // Cancel clears CURRENTQUERY so that SAVE and SAVEAS see no name.
      CURRENTQUERY.clear();
      w.close();
    }
  }
}

bool CFilterList::LOAD() {
  auto names = QUERYNAMES();
  if (names.empty()) return false;
  rt::ui::ListRows rows;
  auto fill = [&] {
    std::vector<rt::ui::Row> r;
    // Each row shows the name and carries the query's INI entry number as its data.
    for (auto& n : names) r.push_back({{{n.second}}, n.first});
    rows.replace(std::move(r));
  };
  fill();
  rt::ui::Window w("Query List");
  w.at({0, 0, 200, 120}).flags(rt::ui::WF_MODAL | rt::ui::WF_CENTRED | rt::ui::WF_SYSTEM_MENU);
  w.add(rt::ui::Kind::List, NAMES, "", {6, 6, 188, 86}).column({"Query Name", 180}).rows(rows);
  w.add(rt::ui::Kind::Button, SELECT, "Select", {42, 98, 46, 14}).flags(rt::ui::CF_DEFAULT);
  w.add(rt::ui::Kind::Button, DELETE, "Delete", {94, 98, 46, 14});
  w.add(rt::ui::Kind::Button, CLOSE, "Cancel", {146, 98, 46, 14}).flags(rt::ui::CF_CANCEL);
  w.open();
  // Rows are 1-based; the first query is preselected.
  w.selectRow(NAMES, 1);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    int row = w.selectedRow(NAMES);
    // Also guards against the list being empty after deletions.
    bool chosen = row >= 1 && row <= static_cast<int>(names.size());
    // Accepting the list itself (a double-click or Enter on a row) loads the query just like
    // Select.
    if ((e.control == SELECT || e.control == NAMES) && chosen) {
      loadQuery(names[static_cast<std::size_t>(row - 1)].second);
      w.close();
    } else if (e.control == DELETE && chosen) {
      if (rt::message("Please confirm!", "Ok to delete this query?", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO) != rt::BUTTON_YES)
        continue;
      auto& n = names[static_cast<std::size_t>(row - 1)];
      deleteQuery(n.first, n.second);
      // The local list is shortened as well, so list row numbers keep matching `names` after the
      // refill.
      names.erase(names.begin() + row - 1);
      fill();
      if (names.empty()) w.disable(DELETE);
    } else if (e.control == CLOSE) {
      w.close();
    }
  }
  // Returns false in every case; a chosen query is already in FILTERQ through loadQuery.
  return false;
}

}  // namespace tq
