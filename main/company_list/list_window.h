#pragma once
// The Company List window's state and its steps, shared by the files that
// hold the window's parts (opening and events, commands, task panel, the
// company form calls).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/task_panel.h"
#include "main/company_list/company_list_window.h"
#include "main/company_list/company_row.h"

namespace tq::colist {

class ListWindow;

// The task panel of the window: clicks become EVENT_TASK events of the window.
class CompanyListTaskPanel : public POTaskPanelClass {
 public:
  explicit CompanyListTaskPanel(ListWindow& owner) : owner_(owner) {}
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value) override;

 private:
  ListWindow& owner_;
};

// The tasks of the "Actions" group that the panel's action handler carries out.
enum Task : int {
  TASK_NONE = 0, TASK_REMINDERS, TASK_PERSONS, TASK_COMPANIES_HOUSE, TASK_FORMS_PROGRAM, TASK_EXCHANGE,
  TASK_UPDATE, TASK_SERVICE_MESSAGES, TASK_EVENT_LOG, TASK_DATA_CHECK, TASK_EFILING_LOG, TASK_REPORTS,
  TASK_ACTION_FILTER, TASK_ACTION_REPORT, TASK_MAILMERGE, TASK_FORMATIONS, TASK_RECENT_FIRST = 100,
};

class ListWindow {
 public:
  ListWindow();
  void run();

  // Opening, the events and closing.
  bool mayOpen();
  void open();
  void writeVersionFile();
  void readCaptions();
  void buildPanelAndList();
  void handle(const rt::Event& e);
  void windowOpened();
  void gainedFocus();
  void closeAsked();
  void close();

  // Steps of the window (names as the design gives them).
  void RefreshCompanyList();
  void ApplySortColumn();
  void RefreshFilterButton();
  void StartCompanyListCount(bool fullReload);
  void RefreshRecentTasks();
  void RefreshTaskPanel();
  void CheckDuplicatePersons();
  void OpenRecentCompany(const std::string& name);
  void CallCompanyForm(int request);
  void ShowReportMenu();
  void ReadSyncFlags();
  void RunSyncNow();
  void FullSyncWarning();

  // Events.
  void taskClicked(std::int32_t header, std::int32_t task);
  void command(int id);
  void task(int task);
  void headerClicked(int column);
  void move(int eventCode, long long param);
  void keyPressed(int key, const std::string& typed);
  void afterMove(bool upwards, int asked, int read);
  void selectionChange();
  void timer();
  void newCompany();
  void openCompany();
  void deleteCompany();

  // Showing.
  void showPage();
  void rereadHighlighted();
  void setHeadings();
  void applyRights();
  void buildTaskPanel();
  void startReport(int id);

  rt::ui::Window w;
  rt::ui::ListRows rows;
  CompanyPager pager;
  Locator locator;
  CompanyListTaskPanel panel{*this};

  // Sort state.
  int sortColumn = kNameColumn, previousOrder = 0;
  bool descending = false;
  bool refreshFlag = false;
  std::array<std::string, kColumns + 1> keptHeadings;

  // Life-cycle state.
  bool opened = false, panelBuilt = false, lostFocus = false, syncOnThisThread = false;
  int32_t lastSync = 0, lastRecount = 0;
  unsigned rights = ~0u;
  int response = 0;
  int thumb = 50;
  bool scrollBarShown = true;

  // Task panel state.
  std::int32_t actionsHeader = 0, recentHeader = 0, keyHeader = 0;
  std::int32_t remindersTask = 0, personsTask = 0, filterTask = 0, serviceTask = 0, fullSyncTask = 0,
               formationsTask = 0;
  std::array<std::int32_t, 10> recentTasks{};
  std::string formsProgram, exchangeProgram, formsCaption;
  bool moskinShown = false;
  bool fullSyncEnabled = false;

  // Counts shown under the list.
  std::string displayed, total;
};

}  // namespace tq::colist
