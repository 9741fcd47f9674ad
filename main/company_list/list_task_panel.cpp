// The Company List's task panel: its three groups, the titles that change,
// the "Recently Viewed" group and opening a company from it.
#include "dictionary/globals/col.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/queues/recent_company_q.h"
#include "dictionary/tables/company.h"
#include "functions/events/CHECKUNREADSERVICEMSG.h"
#include "functions/text/DEFORMATFORPROMPT.h"
#include "functions/text/FORMATFORPROMPT.h"
#include "main/company_list/list_filter.h"
#include "main/company_list/list_window.h"
#include "runtime/core/lock.h"
#include "runtime/core/message.h"

namespace tq::colist {

// A zero task is ignored; any other task goes to the owning window.
void CompanyListTaskPanel::EXECUTEACTION(std::int32_t header, std::int32_t task, int, std::int32_t) {
  // Carried out by the window's loop, not inside the panel's event handling.
  if (task) owner_.taskClicked(header, task);
}

void ListWindow::taskClicked(std::int32_t header, std::int32_t taskId) {
  // Actions tasks carry their Task number as user data, given when they were added. Recently
  // Viewed and Key tasks were added without user data.
  int number = int(panel.GETTASKUSERDATA(header, taskId));
  // A recent task is matched by its id in recentTasks, and its slot gives the number. The third
  // slot (i = 2) gives TASK_RECENT_FIRST + 2, which is 102.
  if (header == recentHeader) {
    for (int i = 0; i < 10; ++i)
      if (recentTasks[size_t(i)] == taskId) number = TASK_RECENT_FIRST + i;
  }
  // A zero number posts nothing, so the Full Sync task, added with number 0, raises no EVENT_TASK
  // here.
  if (number) w.post(EVENT_TASK, 0, number);
}

void ListWindow::buildTaskPanel() {
  // Set before anything else, so the RefreshTaskPanel call at the end and later RefreshRecentTasks
  // calls no longer return early.
  panelBuilt = true;
  panel.INIT(PANEL);
  panel.SETFONT("MS Sans Serif", 13);
  panel.SETTASKSPACING(0);
  panel.SETMARGINS(5, 15, 5, 0);
  panel.SETAPPNAME("tessalon.EXE");
  // Groups 1 to 3 are the panel background, the normal header colours and the HI header colours.
  // Each takes a background and gradient ends; the two header groups also take text and hover
  // text.
  panel.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, 0, 0);
  panel.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                    COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  panel.SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                    COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT, COL::TASKPANEL_HIHEADER_TEXTHOVER);
  // Tasks: one background, the task text (also when hovered) and the disabled
  // text, a readable grey unless the distributor record gives one.
  panel.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                    COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT,
                    COL::TASKPANEL_TASKS_DISABLED ? COL::TASKPANEL_TASKS_DISABLED : int32_t(rt::ui::rgb(112, 112, 112)));

  actionsHeader = panel.ADDHEADER("Actions", 0, true, "F_comp.ico");
  panel.SETALWAYSEXPANDED(actionsHeader);
  // Adds one Actions task. Its number is stored as user data for taskClicked. A nonzero control is
  // passed as the task's control and also sets the flag after it. An empty tip adds no tooltip.
  // The returned id is kept only for tasks whose title or state changes later.
  auto add = [&](const std::string& title, const std::string& icon, const std::string& tip, int number,
                 int control = 0) {
    std::int32_t id = panel.ADDTASK(actionsHeader, title, control, control != 0, icon, true, std::uint32_t(number));
    if (!tip.empty()) panel.SETTASKTOOLTIP(actionsHeader, id, tip);
    return id;
  };
  // Bold, and visible only when sync in or sync out is enabled.
  fullSyncTask = add("Full Sync Required", "F_reject.ico", "A full sync is required. Click for more information.", 0,
                     FULL_SYNC);
  panel.SETTASKFONTWEIGHT(actionsHeader, fullSyncTask, true);
  panel.SETVISIBLE(actionsHeader, fullSyncTask, GLO::ENABLESYNCIN || GLO::ENABLESYNCOUT);
  remindersTask = add("Filing Action Reminders", "F_notsent.ico", "", TASK_REMINDERS);
  filterTask = add("Action Filter", "F_doc3.ico",
                   "Set/Clear Action Filter to display only companies that match filter criteria", TASK_ACTION_FILTER);
  add("Action Report", "f_doctic.ico", "Print a report of Companies requiring action", TASK_ACTION_REPORT);
  add("Mailmerge Action List", "F_disk.ico",
      "Export the filtered Company List to a \"CSV\" data file that can be used as a source for a Word mailmerge or "
      "can be opened directly in Excel.",
      TASK_MAILMERGE);
  personsTask = add("Show list of all Persons", "F_users1.ico", "List, edit or add Persons", TASK_PERSONS);
  add("Companies House", "F_srch.ico", "Check company details at Companies House website", TASK_COMPANIES_HOUSE);
  // Added only when ENABLE_EF is set; otherwise formationsTask stays 0.
  if (ENABLE_EF) formationsTask = add("Formations", "ecorp.ico", "Formations", TASK_FORMATIONS);
  // formsCaption names this task; an empty caption falls back to the built-in title.
  add(formsCaption.empty() ? std::string("Papyra") : formsCaption, "F_doc2.ico", "Access to hundreds of online forms",
      TASK_FORMS_PROGRAM);
  add("Data Exchange Module", "exchange.ico", "Import and export company data", TASK_EXCHANGE);
  add("Check for program update", "f_cp.ico", "Check the Internet for updated version of the software", TASK_UPDATE);
  serviceTask = add("Service Messages", "info.ico", "Display service messages and announcements", TASK_SERVICE_MESSAGES);
  add("Report/Event Log", "F_write.ico", "View/edit events log entries for all companies", TASK_EVENT_LOG);
  add("Companies House Data Check", "chdata.ico", "Check data for each company at Companies House", TASK_DATA_CHECK);
  add("eFiling Log", "F_email.ico", "View the log of Companies House electronic filings", TASK_EFILING_LOG);
  add("Forms/Reports", "F_doc1.ico", "", TASK_REPORTS);

  // Filled later by RefreshRecentTasks, not here.
  recentHeader = panel.ADDHEADER("Recently Viewed", 0, true, "f_recent.ico");
  panel.SETHEADERWORDWRAP(recentHeader, false);

  keyHeader = panel.ADDHEADER("Key", 0, true, "F_newdoc.ico");
  const char* legend[][2] = {{"\"To Do\" flag set", "spot2_s.ico"},
                             {"Consentry Outstanding", "csq2.ico"},
                             {"Filing Action Reminders", "F_fia.ico"},
                             {"Companies House Data Check OK", "key_tick.ico"},
                             {"Companies House Data Check showed Critical Differences", "cross_sml.ico"},
                             {"Companies House Data Check showed Non-Critical Differences", "key_tick_blue.ico"},
                             {"Companies House Data Check Company Not Found", "excl.ico"},
                             {"Password-protected", "F_secure.ico"},
                             {"eFiling Company Code Entered", "efile2_s.ico"}};
  for (auto& l : legend) {
    std::int32_t id = panel.ADDTASK(keyHeader, l[0], 0, false, l[1], true);
    // Legend rows are added disabled and without user data; they only pair a title with its icon.
    panel.SETDISABLED(keyHeader, id, true);
  }
  // Sets the changing titles straight away, as the tasks above were added with their plain titles.
  RefreshTaskPanel();
}

void ListWindow::RefreshTaskPanel() {
  // Before buildTaskPanel has run, the header and task ids are still 0, so nothing is touched.
  if (!panelBuilt) return;
  // A set duplicate-warning flag switches the Persons title to its warning text and makes it bold.
  bool dup = GLO::DUPLICATEWARNINGFLAG != 0;
  panel.SETTASKTITLE(actionsHeader, personsTask,
                     dup ? "List of all Persons (WARNING: duplicate Person records)" : "List of all Persons");
  panel.SETTASKFONTWEIGHT(actionsHeader, personsTask, dup);
  bool filtered = filterIsSet();
  panel.SETTASKTITLE(actionsHeader, filterTask, filtered ? "Action Filter (Set)" : "Action Filter");
  panel.SETTASKFONTWEIGHT(actionsHeader, filterTask, filtered);
  // A count above zero goes into the title: 3 unread messages give "Service messages (3)" in bold.
  // Zero or a negative count leaves the plain title.
  int32_t unread = CHECKUNREADSERVICEMSG();
  panel.SETTASKTITLE(actionsHeader, serviceTask,
                     unread > 0 ? "Service messages (" + std::to_string(unread) + ")" : std::string("Service messages"));
  panel.SETTASKFONTWEIGHT(actionsHeader, serviceTask, unread > 0);
  // Any nonzero reminder count is shown, even a negative one: 12 gives "Filing Action Reminders
  // (12)" in bold.
  int32_t fia = GLO::FIA_COUNT;
  panel.SETTASKTITLE(actionsHeader, remindersTask,
                     fia ? "Filing Action Reminders (" + std::to_string(fia) + ")" : std::string("Filing Action Reminders"));
  panel.SETTASKFONTWEIGHT(actionsHeader, remindersTask, fia != 0);
  panel.SETDISABLED(actionsHeader, fullSyncTask, !fullSyncEnabled);
  panel.REFRESH();
}

void ListWindow::RefreshRecentTasks() {
  if (!panelBuilt) return;
  // Every task from the last fill is deleted and its slot zeroed, so a slot left empty below never
  // matches a clicked id.
  for (auto& t : recentTasks) {
    if (t) panel.DELETETASK(recentHeader, t);
    t = 0;
  }
  auto& q = GLO::RECENTCOMPANYQ;
  rt::LockGuard guard(q.lock());
  // Queue rows 1 to 10 are read. A blank name is skipped but keeps its position, so row 4 always
  // gets icon "no_4.ico" and slot 3 (102 + 1) even when row 3 was blank.
  for (size_t i = 1; i <= q.records() && i <= 10; ++i) {
    q.get(i);
    std::string name = q.NAME.clip();
    if (name.empty()) continue;
    std::int32_t id = panel.ADDTASK(recentHeader, name, 0, false, "no_" + std::to_string(i) + ".ico", true);
    panel.SETTASKTOOLTIP(recentHeader, id, FORMATFORPROMPT(DEFORMATFORPROMPT(name), 1));
    recentTasks[i - 1] = id;
  }
  panel.REFRESH();
}

void ListWindow::OpenRecentCompany(const std::string& title) {
  // The title as shown in the panel is turned back into the company name, which goes into the
  // COMPANY buffer.
  std::string name = DEFORMATFORPROMPT(title);
  COM.NAME = name;
  // Searched by name; the user's order comes back with the next refresh.
  int userColumn = sortColumn;
  bool userDescending = descending;
  // The pager switches to ascending name order, with a page the size of the visible list.
  pager.setLines(w.visibleLines(LIST));
  pager.setOrder(kNameOrder, false);
  // At most the first 30 characters become the locator, so a longer name lands on its first prefix
  // match. The full-name comparison below then decides whether the company was found.
  putLocator(kNameOrder, rt::clip(name.substr(0, std::min<size_t>(name.size(), 30))), false);
  pager.locate();
  const PageRow* row = pager.highlighted();
  // Found only when a row is highlighted and its clipped name equals the clipped name exactly; a
  // company that was renamed or filtered out fails here.
  bool found = row && rt::clip(row->key.name) == rt::clip(name);
  sortColumn = userColumn;
  descending = userDescending;
  // previousOrder records name order as the order the page is now in.
  previousOrder = kNameOrder;
  showPage();
  if (found) {
    // Opens the located company through the Open button's command.
    command(OPEN_BUTTON);
    return;
  }
  rt::message("You have selected the recently viewed company \"" + rt::clip(name) +
                  "\".||This company is not in the current company list because:||You have restricted the view "
                  "using the Action Filter||OR another user has renamed or deleted this company.",
              "Company Not Found", rt::Icon::Exclamation);
  RefreshCompanyList();
}

}  // namespace tq::colist
