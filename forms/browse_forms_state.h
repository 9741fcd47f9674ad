#pragma once
// The working state of the forms browse window, shared by its files.
#include <string>
#include <vector>

#include "kit/task_panel.h"
#include "forms/browse_forms_rules.h"
#include "main/common/window_list.h"

namespace tq::forms {

struct BrowseFormsState {
  rt::ui::Window* window = nullptr;
  bool editMode = false;
  FormsFilter filter = openingFilter();
  std::string search;  // as typed; the filter takes it on "Search"
  int favouritesOnly = 0, localOnly = 0, offline = 0;
  long long recordsStd = 0, recordsUser = 0;
  std::vector<std::string> typeQ, categoryQ, userCategoryQ;
  common::WindowList standard, user;
  int stdSortColumn = 3, userSortColumn = 3;
  bool stdReversed = false, userReversed = false;
  POTaskPanelClass standardPanel, userPanel;
  int32_t favouriteTask = 0, favouriteHeader = 0;
};

// The two task panels (browse_forms_panels.cpp).
void buildPanels(BrowseFormsState& s);

// Lists (browse_forms_lists.cpp).
void buildFilterLists(BrowseFormsState& s);
void limitCategories(BrowseFormsState& s);
void buildUserCategories(BrowseFormsState& s);
void countTotals(BrowseFormsState& s);
// Reads both lists again with the current filters and orders.
void reloadLists(BrowseFormsState& s, bool fromTop = false);
// The highlighted standard form (with its favourites row) or user form into
// the buffers; false when the list is empty.
bool selectStandard(BrowseFormsState& s);
bool selectUser(BrowseFormsState& s);
// The buttons that follow the highlighted rows and the off-line switch.
void followSelection(BrowseFormsState& s);
// A click on a column heading of either list.
void sortByHeading(BrowseFormsState& s, int list, int column);

}  // namespace tq::forms
