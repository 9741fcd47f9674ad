/*
 * Builds and drives the company form's Actions task panel. buildTaskPanel sets colours, font and
 * margins, adds one always-expanded header with sixteen tasks, and records in the form the ids of
 * the filing-action and eFiling-log tasks. The refresh functions later retitle those two tasks
 * from the filing-action count and the Consentry check, and return quietly when no panel exists.
 * EXECUTEACTION handles the two tasks that have no control of their own. setCHCommands sets the
 * Companies House buttons and then builds the panel before refreshing its titles.
 */
#include "main/company/company_task_panel.h"

#include "dictionary/globals/col.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "main/common/current_company.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "runtime/ui/window.h"

namespace tq::coform {

void CompanyTaskPanel::EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t) {
  CompanyForm& f = form_;
  // Task 0 is the header itself; kind 1 toggles its expansion.
  if (header != f.panelHeader) return;
  if (task == 0) {
    if (kind == 1) SETEXPANDED(header, !GETEXPANDED(header));
    return;
  }
  if (task == f.filingActionTask) {
    // Filing reminders need a saved company; a refused or failed save leaves the click unanswered.
    if (!askSaveFirst(f, "You must save the changes you have made to this Company|before processing Filing Action "
                         "Reminders.||Do you want to save changes now?"))
      return;
    COID = std::to_string(COM.COMPANYID);
    // Only kind 1 opens the browse. In either case COM is reread from the current company id and
    // the reminder count is recomputed.
    if (kind == 1) callProcedure(proc::BrowseFilingAction, COM.REGNO.clip(), "COM");
    COM.COMPANYID = currentCompanyId();
    COMPANY.get(COM.COMPANYIDKEY);
    startFilingActionCheck();
    afterCalledWindow(f);
    return;
  }
  // 9 is compared as a plain task number, not a recorded id.
  if (task == 9 && kind == 1) {
    callProcedure(proc::EmailDirectorsMembers);
    afterCalledWindow(f);
  }
}

void buildTaskPanel(CompanyForm& f) {
  f.panel = std::make_unique<CompanyTaskPanel>(f);
  CompanyTaskPanel& p = *f.panel;
  // Groups 1 to 3 colour the panel, the header and the highlighted header.
  p.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, -1, -1);
  p.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  p.SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT, COL::TASKPANEL_HIHEADER_TEXTHOVER);
  // Tasks: one background, the task text (also when hovered) and the disabled
  // text, a readable grey unless the distributor record gives one.
  p.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT,
                COL::TASKPANEL_TASKS_DISABLED ? COL::TASKPANEL_TASKS_DISABLED : int32_t(rt::ui::rgb(112, 112, 112)));
  p.SETFONT("MS Sans Serif", 13);
  p.SETMARGINS(5, 15, 5, 10);
  p.SETTASKSPACING(0);
  p.SETAPPNAME("tessalon.EXE");
  p.INIT(XPTASKPANEL);
  f.panelHeader = p.ADDHEADER("Actions", 0, true, "F_comp.ico");
  p.SETALWAYSEXPANDED(f.panelHeader);
  struct Task {
    const char* text;
    const char* icon;
    const char* tip;
    int control;
    bool shown;
  };
  const Task tasks[] = {
      {"Filing Action Reminders", "F_notsent.ico", "View any Filing Actions required for this company", 0, true},
      {"Minutes && Resolutions", "F_doc2.ico", "Edit/create/print minutes and resolutions", MINUTESBUTTON, true},
      {"Dividends && Waivers", "F_doc1.ico", "Process Dividends and Waivers for this Company", DIVIBUTTON, true},
      {"Trade Classifications", "f_cp.ico", "Enter Trade Classifications (SIC 92 Codes)", TRADEBUTTON, true},
      {"Location of Registers / SAIL Address", "F_Globe.ico",
       "Enter details of location of registers if other than at Registered Office", REGISTERBUTTON, true},
      {"Company Password / Privacy Options", "F_secure.ico",
       "Create or change company password, and set privacy options re data synchronisation.", PWBUTTON, true},
      {"Other Company Files", "F_folder.ico", "Open other files for this company", USERFILESBUTTON, true},
      {"Dates && Contacts", "F_cal.ico", "View/edit dates log and Contacts entry for this Company", DATESBUTTON, true},
      {"Email Directors & Members", "F_email.ico", "Send an email to directors and/or members", 0, true},
      {"Reports/Events Log", "F_write.ico", "View/edit events log entries including Lodgepoint", EVENTBUTTON, true},
      {"Companies House Data Check", "chdata.ico", "Compare basic company information with live Companies House data",
       CH_CHECKBUTTON, false},
      {"Companies House Filing History", "F_doc3.ico", "Review filing history from live Companies House data",
       FILINGHISTORYBUTTON, false},
      {"eFiling Log", "F_Envel.ico", "View the electronic filing log for this company", EFILINGLOGBUTTON, true},
      {"Share Reorganisation Wizard", "F_newdoc.ico",
       "Automatically generate share transactions for reorganisation of share capital.", SHAREREORGBUTTON, true},
      {"Show Significant Shareholders", "F_Users2.ico",
       "Show list of shareholders holding more than a percentage of each share type", SIGHOLDINGSBUTTON, true},
      {"Forms/Reports", "F_doc1.ico", "", REPORTSBUTTON, true},
  };
  // n counts from 1 so the first and thirteenth tasks can have their ids recorded.
  int n = 0;
  for (const Task& t : tasks) {
    ++n;
    int32_t id = p.ADDTASK(t.text, t.control, t.control != 0, t.icon, true, t.tip);
    // A task tied to a control takes that control's tooltip but keeps its own text. The two tasks
    // without a control are handled in EXECUTEACTION.
    if (t.control) {
      p.SETTASKMIMICTEXT(f.panelHeader, id, false);
      p.SETTASKMIMICTIP(f.panelHeader, id, true);
    }
    // The two Companies House tasks are added hidden.
    p.SETVISIBLE(t.shown);
    if (n == 1) f.filingActionTask = id;
    if (n == 13) f.efilingLogTask = id;
  }
  p.REFRESH();
}

void startFilingActionCheck() {
  // The completion flag is reset before a new check starts, so an earlier completion is not read
  // as this one.
  GLO::CHECKFILINGACTIONCOMPLETE = 0;
  startCheckFilingAction("COM", COM.REGNO.clip());
}

void refreshFilingActionTitle(CompanyForm& f) {
  if (!f.panel) return;
  int32_t n = GLO::CHECKFILINGACTIONCOUNT;
  // A count of 3 gives "Filing Action Reminders (3)" in bold; 0 gives the plain title.
  f.panel->SETTASKTITLE(f.panelHeader, f.filingActionTask,
                        n ? "Filing Action Reminders (" + std::to_string(n) + ")" : "Filing Action Reminders");
  f.panel->SETTASKFONTWEIGHT(f.panelHeader, f.filingActionTask, n != 0);
  f.panel->REFRESH();
}

void refreshEFilingLogTitle(CompanyForm& f) {
  if (!f.panel) return;
  // Only a check result of 1 counts as outstanding.
  bool outstanding = CHECKCONSENTRY(COM.COMPANYID) == 1;
  f.panel->SETTASKTITLE(f.panelHeader, f.efilingLogTask,
                        outstanding ? "eFiling Log (Consentry Outstanding)" : "eFiling Log");
  f.panel->SETTASKFONTWEIGHT(f.panelHeader, f.efilingLogTask, outstanding);
  f.panel->REFRESH();
}

void setCHCommands(CompanyForm& f) {
  if (!f.window) return;
  // The Companies House buttons stay disabled without the module and for a form opened to add a
  // company.
  bool on = GLO::CHDATAMODULE && f.openingRequest != 1;
  f.window->enable(CH_CHECKBUTTON, on);
  f.window->enable(FILINGHISTORYBUTTON, on);
  // The panel is built before the titles are refreshed, because the refresh functions do nothing
  // without a panel.
  buildTaskPanel(f);
  refreshEFilingLogTitle(f);
  startFilingActionCheck();
  if (f.openingRequest == 1 && GLO::CHDATAMODULE) newCompanyImport(f);
  refreshWindow(f);
}

}  // namespace tq::coform
