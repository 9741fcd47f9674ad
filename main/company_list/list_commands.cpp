// The Company List's commands: menus, buttons and tasks, the report menu,
// the rights, and the synchronisation commands.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/reports.h"
#include "dictionary/tables/subscription.h"
#include "functions/passwords/master_password.h"
#include "functions/passwords/password_prompt.h"
#include "main/company_list/list_filter.h"
#include "main/company_list/list_window.h"
#include "main/common/frame_notices.h"
#include "main/common/side_program.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/message.h"
#include "runtime/shell/shell.h"

namespace tq::colist {

namespace {

// Hands the program over to another one, which hands back to this program's
// path. When that program does not take over, the user is told and the list
// carries on.
void handOver(const std::string& what, const std::string& program) {
  // When startSideProgram reports success this process halts here, passing its first command-line
  // argument as CHAIN. On failure the user has been told and the command simply returns.
  if (startSideProgram(what, what + " is not available", program, {"CHAIN=" + rt::commandArgument(0)}))
    rt::halt("Handed over to " + program);
}

// Starts one of the smaller programs beside this one; the user is told when it does not run.
void runWithToken(const std::string& what, const std::string& program) {
  // With an empty token the program is started with no arguments at all rather than one empty
  // argument.
  std::string token;  // the user-rights layer's hand-over of the logged-in user
  startSideProgram(what, what + " is not available", program,
                   token.empty() ? std::vector<std::string>{} : std::vector<std::string>{token});
}

// One report menu row. order places it in the menu and id is what startReport switches on. A null
// name and description make a separator row with id 0.
struct MenuRow {
  int order, id;
  const char* name;
  const char* description;
};

}  // namespace

// Buttons and the import menu follow the rights bits. Delete also needs the pager to hold at least
// one row, so an empty list leaves it disabled whatever the rights.
void ListWindow::applyRights() {
  w.enable(NEW_BUTTON, rights & RIGHT_INSERT);
  w.enable(DELETE_BUTTON, (rights & RIGHT_DELETE) && !pager.rows().empty());
  w.enable(FORMATIONS, rights & RIGHT_FORMATION);
  w.enableMenu(MENU_IMPORT_CSV, rights & RIGHT_IMPORT);
}

// Rights and state are tested again inside each case, so a command raised by id still does nothing
// without the right, whatever state applyRights left the controls in.
void ListWindow::command(int id) {
  // Commands act on the whole record of the highlighted company.
  rereadHighlighted();
  switch (id) {
    case NEW_BUTTON:
      if (rights & RIGHT_INSERT) newCompany();
      break;
    case OPEN_BUTTON:
      if (pager.highlighted()) openCompany();
      break;
    case DELETE_BUTTON:
      if ((rights & RIGHT_DELETE) && pager.highlighted()) deleteCompany();
      break;
    case EXIT_BUTTON: {
      // Exit does not close the window itself: it posts a close-down event to the frame thread and
      // leaves the shutdown to it.
      rt::Event down;
      down.code = rt::EVENT_CLOSEDOWN;
      rt::post(frameThread(), down);
      break;
    }
    case FILTER_BUTTON:
      // The one button toggles: with a filter set it clears it, otherwise it opens the filter
      // form. Either way the caption, list and count are refreshed and the highlighted record
      // reread, as the shown companies may have changed.
      if (filterIsSet())
        clearActionFilter();
      else
        callProcedure(proc::ActionFilters);
      RefreshFilterButton();
      refreshFlag = true;
      RefreshCompanyList();
      StartCompanyListCount(false);
      rereadHighlighted();
      break;
    case FULL_SYNC:
      FullSyncWarning();
      break;
    case FORMATIONS:
      if (rights & RIGHT_FORMATION) startSideProgram("Formations", "Formations is not available", "ecorp", {"tsln"});
      break;
    case MENU_EMAIL_DATA:
      callProcedure(proc::email_tpsfiles);
      break;
    case MENU_BACKUP:
      handOver("Backup/Restore Data Files", "backup_tq");
      break;
    case MENU_IMPORT_CSV: {
      if (!(rights & RIGHT_IMPORT)) break;
      // The CSV import hands the whole program over, so it needs the master password as well as
      // the import right. A refusal only shows a message.
      bool allowed = pwd::masterPasswordAllows(
          "A \"Master Password\" has previously been created and must now be entered below in order to access the "
          "CSV Import.");
      if (allowed)
        handOver("Import from CSV Files", "ImportToVARDO");
      else
        rt::message("Incorrect Password - Access Denied!", "Incorrect Password", rt::Icon::Exclamation);
      break;
    }
    case MENU_REQUEST_CAC:
      // startProcedure takes a stack size (25000 here, 50000 for the larger reports) and runs the
      // procedure apart from this thread. callProcedure runs it here, which is why refreshes
      // follow those calls.
      startProcedure(proc::SendCACEmail, "", {}, {}, 25000);
      break;
    case MENU_IMPORT_MOSKIN:
      // Ignored unless moskinShown is set, so the command has no effect while that entry is not
      // offered.
      if (!moskinShown) break;
      callProcedure(proc::MoskinCompanyImport);
      refreshFlag = true;
      RefreshCompanyList();
      break;
    case MENU_REPORT_LIST:
      ShowReportMenu();
      break;
    case MENU_CROSS_CHECK:
      startProcedure(proc::CrossCheckDirInt, {}, {}, {}, 25000);
      break;
    case MENU_CHECK_TRANSFERS:
      callProcedure(proc::CheckNetTransfers);
      RefreshCompanyList();
      break;
    case MENU_SYNC_NOW:
      // Sync runs only when at least one direction, in or out, is enabled in the global settings.
      if (GLO::ENABLESYNCIN || GLO::ENABLESYNCOUT) RunSyncNow();
      break;
    default:
      break;
  }
}

void ListWindow::task(int number) {
  // Numbers from TASK_RECENT_FIRST upward index recentTasks, so TASK_RECENT_FIRST + 2 opens the
  // third slot, and a zero slot does nothing. They return before rereadHighlighted because they
  // open a company by its task title, not the highlighted one.
  if (number >= TASK_RECENT_FIRST) {
    int i = number - TASK_RECENT_FIRST;
    if (recentTasks[size_t(i)]) OpenRecentCompany(panel.GETTASKTITLE(recentHeader, recentTasks[size_t(i)]));
    return;
  }
  rereadHighlighted();
  switch (number) {
    case TASK_REMINDERS:
      callProcedure(proc::BrowseFilingAction, "", "");
      StartCompanyListCount(false);
      break;
    case TASK_ACTION_FILTER:
      // Unlike the filter button, this task always opens the filter form and never clears the
      // filter.
      callProcedure(proc::ActionFilters);
      RefreshCompanyList();
      RefreshFilterButton();
      refreshFlag = true;
      RefreshCompanyList();
      StartCompanyListCount(false);
      break;
    case TASK_ACTION_REPORT:
      // The report gets the list's current order number and the direction as "1" or "0" text, so
      // it can follow the list's sort.
      startProcedure(proc::ACTIONREPORT, std::to_string(pager.order()), descending ? "1" : "0", {}, 50000);
      RefreshCompanyList();
      break;
    case TASK_MAILMERGE:
      startProcedure(proc::ActionListExport, {}, {}, {}, 25000);
      RefreshCompanyList();
      break;
    case TASK_PERSONS:
      callProcedure(proc::BrowsePerson);
      RefreshCompanyList();
      // People may have been edited there, so duplicates are checked and the task panel rebuilt
      // after the list.
      CheckDuplicatePersons();
      RefreshTaskPanel();
      break;
    case TASK_COMPANIES_HOUSE:
      rt::shell::execute(GLO::COMPANIESHOUSEURL.clip());
      break;
    case TASK_FORMATIONS:
      command(FORMATIONS);
      break;
    case TASK_FORMS_PROGRAM:
      // An empty formsCaption falls back to a fixed caption, which also names the program in the
      // failure message.
      runWithToken(formsCaption.empty() ? std::string("Papyra") : formsCaption, formsProgram);
      break;
    case TASK_EXCHANGE:
      runWithToken("Data Exchange Module", exchangeProgram);
      break;
    case TASK_UPDATE:
      callProcedure(proc::CheckForUpdates);
      break;
    case TASK_SERVICE_MESSAGES:
      callProcedure(proc::ShowServiceMessages, "0", "1");
      refreshFlag = true;
      RefreshCompanyList();
      RefreshTaskPanel();
      break;
    case TASK_EVENT_LOG:
      // The log is opened for no single company: EVENT_COID is 0 and the title reads All
      // Companies.
      EVENT_COID = 0;
      COMP_NAME = "All Companies";
      callProcedure(proc::Events_log, "");
      RefreshCompanyList();
      break;
    case TASK_DATA_CHECK:
      startProcedure(proc::CHDataCheckAll, {}, {}, {}, 50000);
      RefreshCompanyList();
      refreshFlag = true;
      RefreshCompanyList();
      break;
    case TASK_EFILING_LOG:
      callProcedure(proc::EF_ViewEFLog, "0", "1");
      StartCompanyListCount(false);
      break;
    case TASK_REPORTS:
      ShowReportMenu();
      break;
    default:
      break;
  }
}

void ListWindow::ShowReportMenu() {
  // A row of 100 dashes serves as the visible name of every separator row.
  static const std::string kSeparator(100, '-');
  // newForms chooses the wording of the last row's description: XML_MODE 2, or today on or after
  // the fixed cut-over date, selects the newer form names.
  bool newForms = GLO::XML_MODE == 2 || rt::today() >= rt::makeDate(1, 10, 2009);
  // order and id differ after the first separator: the row at order 60 carries id 50, and
  // startReport sees only the id.
  const MenuRow menu[] = {
      {5, 5, "Action Report", "List of companies that match the \"Action Filter\" criteria."},
      {10, 10, "Companies by Presenter", "List of companies in sections by presenter."},
      {20, 20, "Dormant Companies by Presenter", "List of dormant companies in sections by presenter."},
      {30, 30, "Hidden Companies by Presenter", "List of hidden companies, in sections by presenter."},
      {40, 40, "Registered Office / Statutory Registers at Presenter",
       "List of companies which have been marked as having a registered office and/or register of members at the "
       "address of the presenter."},
      {50, 0, nullptr, nullptr},
      {60, 50, "Companies by Last Accounts Date", "List of companies in last accounts date order."},
      {70, 60, "Companies by Client Reference", "List of companies in client reference order."},
      {80, 70, "Companies by Last Annual Return Date", "List of companies in last annual return date order."},
      {90, 80, "Companies for Selected Year End",
       "List of companies for a particular year end month. You will be prompted for which month to report on."},
      {100, 90, "Selected Companies by Name",
       "List of companies by search criteria. You will be able to enter criteria for Ref., Name, Accounts dates, "
       "A.Return Dates and choose companies with share transactions in a period."},
      {110, 0, nullptr, nullptr},
      {120, 100, "Form 42 Schedules (All Companies)",
       "Form 42 schedules for all companies that have Form 42 transactions for the period specified."},
      {130, 0, nullptr, nullptr},
      {140, 110, "All Directors/Secretaries",
       "List of all directors and secretaries for all companies. The report lists each person followed by a list of "
       "those companies in which they are a director or secretary."},
      {150, 120, "All Members",
       "List of all members for all companies. The report lists each person followed by a list of those companies in "
       "which they are a member."},
      {160, 0, nullptr, nullptr},
      {170, 130, "Mailmerge Action List",
       "Export the filtered Company List to a \"CSV\" data file that can be used as a source for a Word mailmerge or "
       "can be opened directly in Excel."},
      {175, 135, "Mailmerge Directors/Secretaries/Members (All Companies)",
       "Export Directors/Secretaries/Members to a \"CSV\" data file that can be used as a source for a Word mailmerge "
       "or can be opened directly in Excel."},
      {178, 136, "Data Usage Report", "Report of no. of companies and other records on the system."},
      {180, 0, nullptr, nullptr},
      {190, 140, "Multi-company address change foms",
       newForms ? "Produce Forms AD01 (change of registered office) and Forms AD02 (SAIL address) for all companies "
                  "for a particular presenter (useful if presenter changes address)."
                : "Produce Forms 287 (change of registered office), Forms 190 and Forms 353 (location of registers) "
                  "for all companies for a particular presenter (useful if presenter changes address)."},
  };
  // REPORTS is emptied and then refilled. Each row starts from a cleared record so no field
  // carries over from the row before.
  REPORTS.empty();
  for (const auto& m : menu) {
    REPORTS.clear();
    REP.ORDER = m.order;
    REP.ID = m.id;
    REP.NAME = m.name ? std::string(m.name) : kSeparator;
    REP.DESCRIPTION = m.description ? m.description : "";
    REPORTS.add();
  }
  // REPORTMENU shows the rows and leaves the chosen identifier in GLOBALRESPONSE.
  GLOBALRESPONSE = 0;
  // GLOBALRESPONSE is zeroed first so that, if REPORTMENU leaves it unchanged, startReport gets 0
  // and starts nothing, just as for a separator's id.
  callProcedure(proc::REPORTMENU);
  startReport(GLOBALRESPONSE);
}

void ListWindow::startReport(int id) {
  // The sort order and direction are captured as text. Only the action report, id 5, passes them
  // on.
  std::string order = std::to_string(pager.order()), desc = descending ? "1" : "0";
  // Every report starts through startProcedure with an empty third parameter and, unless given, a
  // stack of 25000.
  auto report = [](ProcedureName name, std::string p1 = {}, std::string p2 = {}, size_t stack = 25000) {
    startProcedure(name, p1, p2, {}, stack);
  };
  switch (id) {
    case 5: report(proc::ACTIONREPORT, order, desc); break;
    // Reports that print filter headings call setFilterHeadings first, so PRESENTER_MSG and
    // MANAGER_MSG describe the current filter.
    case 10: setFilterHeadings(); report(proc::PRINT_LIST_COMPANIES); break;
    case 20: report(proc::PRINTDORMANTCOMPANIES); break;
    case 30: report(proc::PRINTARCHIVEDCOMPANIES); break;
    case 40: setFilterHeadings(); report(proc::PRINT_REG_OFFICE_AT_PRESENTER); break;
    case 50: setFilterHeadings(); report(proc::PRINT_COMPANIESBYACCDATE); break;
    case 60: setFilterHeadings(); report(proc::PRINT_COMPANIESBYCLIENTREF); break;
    case 70: report(proc::PRINT_COMPANIESBYARDATE); break;
    case 80: setFilterHeadings(); report(proc::SelectYearEnd); break;
    case 90: setFilterHeadings(); report(proc::PRINT_COMPANIESBYNAME_SELECTED); break;
    case 100:
      // The Form 42 report is given company ids from 0 to 2147483647, the largest 32-bit int.
      GLO::FROMCOID = 0;
      GLO::TOCOID = 2147483647;
      report(proc::FORM42COMBINEDREPORT);
      break;
    case 110: setFilterHeadings(); report(proc::PRINTALLDIRECTORS); break;
    case 120: report(proc::PRINTALLMEMBERS); break;
    case 130: report(proc::ActionListExport); break;
    case 135: report(proc::Mailmerge, ""); break;
    case 136: report(proc::DATAUSAGEREPORT); break;
    case 140: report(proc::Multi287); break;
    default: break;
  }
}

void ListWindow::ReadSyncFlags() {
  // sync.ini is looked up in the current folder, so the flags read depend on the working
  // directory.
  std::string ini = rt::joinPath(rt::currentFolder(), "sync.ini");
  std::string last = rt::getIni("3rdParty", "DateLastFullSync", "", ini);
  std::string by3rd = rt::getIni("3rdParty", "FullSyncRequiredBy3rdParty", "N", ini);
  std::string byUs = rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "N", ini);
  // Full sync is turned off only when a last full-sync date is recorded and neither side asks for
  // one. Otherwise it is turned on only if sync is enabled, and left as it was when sync is off.
  // For example, an empty DateLastFullSync with sync-in enabled gives true.
  if (!rt::clip(last).empty() && by3rd == "N" && byUs == "N")
    fullSyncEnabled = false;
  else if (GLO::ENABLESYNCIN || GLO::ENABLESYNCOUT)
    fullSyncEnabled = true;
  w.enable(FULL_SYNC, fullSyncEnabled);
  RefreshTaskPanel();
}

void ListWindow::RunSyncNow() {
  // With syncOnThisThread set, as openCompany does, the sync finishes before the caller continues.
  // Otherwise it runs on its own thread and the list carries on.
  if (syncOnThisThread)
    callProcedure(proc::SyncNow);
  else
    startProcedure(proc::SyncNow, {}, {}, {}, 25000);
  // In the threaded case lastSync records when the sync was started, not when it ended.
  lastSync = rt::clockNow();
}

void ListWindow::FullSyncWarning() {
  std::string ini = rt::joinPath(rt::currentFolder(), "sync.ini");
  std::string app = rt::clip(rt::getIni("3rdParty", "3rdPartyApplicationName", "the 3rd Party Application", ini));
  std::string steps = rt::clip(rt::getIni("3rdParty", "3rdPartyFullSyncInstructions",
                                          "perform a Full Synchronisation with " + GLO::PRODUCTNAME.clip(), ini));
  // The combined instructions are capped at 1000 characters before they go into the messages.
  std::string instructions = ("Open " + app + " and " + steps).substr(0, 1000);
  std::string by3rd = rt::getIni("3rdParty", "FullSyncRequiredBy3rdParty", "N", ini);
  std::string byUs = rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "N", ini);
  std::string last = rt::getIni("3rdParty", "DateLastFullSync", "", ini);
  // There are three outcomes: no full sync recorded, no side still asking for one, or a side still
  // asking. Only the middle case clears fullSyncEnabled and disables the button.
  if (rt::clip(last).empty()) {
    rt::message("A Full Synchronisation with " + app + " has never been run.|It is therefore necessary to perform a "
                "Full Synchronisation now.||" + instructions,
                "Full Sync Required", rt::Icon::Exclamation);
  } else if (by3rd != "Y" && byUs != "Y") {
    rt::message("There was a problem during a recent data synchronisation of a Company/Person record with|" + app +
                    ", but this has now been resolved.||No further action is required.",
                "Sync Problem - Now Resolved", rt::Icon::Information);
    fullSyncEnabled = false;
    w.disable(FULL_SYNC);
    RefreshTaskPanel();
  } else {
    rt::message("There was a problem during a recent data synchronisation of a Company/Person record with " + app +
                    ".|It is therefore necessary to perform a Full Synchronisation.||" + instructions,
                "Full Sync Required", rt::Icon::Exclamation);
  }
}

}  // namespace tq::colist
