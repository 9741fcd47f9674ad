#pragma once
// The working state of the list of instructions, shared by its files.
#include <string>

#include "formations/company_list_controls.h"
#include "formations/company_list_rules.h"
#include "kit/task_panel.h"
#include "main/common/paged_list.h"
#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq::ecorp::list {

struct ListState;

// The panel on the list's left: the name check, the firm account, the test
// e-mail and the key to the list's icons.
class ListTaskPanel : public POTaskPanelClass {
 public:
  explicit ListTaskPanel(ListState& owner) : owner_(owner) {}
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value) override;

 private:
  ListState& owner_;
};

// What a task that presses no button stands for (its user data).
enum Task : std::uint32_t { TASK_NONE = 0, TASK_FORMATIONS_TAB, TASK_SEARCHES_TAB, TASK_ACCOUNT };

struct ListState {
  rt::ui::Window* w = nullptr;
  ListTexts texts;
  common::PagedList<> formations{common::PagedView{}};
  common::PagedList<> searches{common::PagedView{}};
  rt::ui::ListRows formationRows, searchRows;
  int formationOrder = BY_NAME;
  int searchOrder = 0;
  int appliedHidden = 0;
  int appliedCopies = 0;
  std::string startFolder;
  ListTaskPanel panel{*this};
};

// Builds the task panel (company_list_task_panel.cpp).
void buildTaskPanel(ListState& s);

// Views and pages (company_list_views.cpp).
void setFormationsView(ListState& s);
void setSearchesView(ListState& s);
void loadFormations(ListState& s);  // from the top of the order, recounted
void loadSearches(ListState& s);
void showFormations(ListState& s);
void showSearches(ListState& s);
void showHeadings(ListState& s);
void recount(ListState& s);
// Applies a header click; true when the order changed.
bool headerClicked(ListState& s, int list, int column);
// Applies one typed key to a list's locator.
void typed(ListState& s, int list, int key, const std::string& text);
// The list's refresh: reloads the formations list when the check box or
// the copy counter changed since last applied.
void refresh(ListState& s);
// Enables the buttons that need a row.
void enableButtons(ListState& s);

// Commands (company_list_commands.cpp).
void command(ListState& s, int control);
void listKey(ListState& s, int list, int key, const std::string& text);

}  // namespace tq::ecorp::list
