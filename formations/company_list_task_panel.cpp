// The task panel of the list of instructions.
#include "dictionary/globals/col.h"
#include "formations/company_list_state.h"
#include "formations/firm_account_window.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq::ecorp::list {

namespace {

// Header styles passed as ADDHEADER's second argument. The hidden tab header uses kDark, and the
// visible headers use kLight.
constexpr int kDark = 0, kLight = 1;

}  // namespace

// A zero task means the header itself was clicked, which toggles its expansion. Any other task is
// dispatched on the user data stored with it. Tasks added with a control id and default user data
// reach the default branch and do nothing here.
void ListTaskPanel::EXECUTEACTION(std::int32_t header, std::int32_t task, int, std::int32_t) {
  if (!task) {
    SETEXPANDED(header, !GETEXPANDED(header));
    return;
  }
  switch (GETTASKUSERDATA(header, task)) {
    // UpdateFirm is run through rt::start with a lambda that captures nothing, rather than being
    // called inline from the panel handler.
    case TASK_ACCOUNT: rt::start([](const rt::ThreadParameters&) { UpdateFirm(); }, {}, {}, {}, 25000); break;
    // Uses the window pointer that CompanyList stores in the state before the window opens.
    case TASK_FORMATIONS_TAB: owner_.w->selectTab(SHEET, TAB_FORMATIONS); break;
    case TASK_SEARCHES_TAB: owner_.w->selectTab(SHEET, TAB_SEARCHES); break;
    default: break;
  }
}

// Called from opened() on the open-window event, once the TASKPANEL control exists. INIT binds the
// panel to that control before any styling or tasks are added.
void buildTaskPanel(ListState& s) {
  ListTaskPanel& p = s.panel;
  p.INIT(TASKPANEL);
  p.SETFONTSIZE(13);
  p.SETFONT("MS Sans Serif");
  p.SETMARGINS(5, 15, 5, 10);
  p.SETTASKSPACING(0);
  p.SETAPPNAME("ecorp.EXE");
  // Four colour groups are set: background, normal header, highlighted header, and tasks
  // (including the disabled-task text that the Key entries use).
  p.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, 0, 0);
  p.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  p.SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT, COL::TASKPANEL_HIHEADER_TEXTHOVER);
  p.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_DISABLED);

  // A first header that selects the tabs; it is hidden as soon as it is added.
  std::int32_t hidden = p.ADDHEADER("Velmora", kDark, true, "ecorp.ico", 16);
  // These tasks carry no control id; their user data alone tells EXECUTEACTION which tab to
  // select.
  p.ADDTASK(hidden, "eCorpations", 0, false, {}, false, TASK_FORMATIONS_TAB);
  p.ADDTASK(hidden, "Quarlow", 0, false, {}, false, TASK_SEARCHES_TAB);
  p.ADDTASK(hidden, "Check Name", SEARCH_CH, true);
  p.SETVISIBLE(hidden, false);

  std::int32_t utilities = p.ADDHEADER("Utilities", kLight, true, "f_cp.ico", 16);
  p.SETALWAYSEXPANDED(utilities);
  // The Check Name task presses SEARCH_CH. It keeps its own text but shows the hidden button's
  // tooltip.
  std::int32_t check = p.ADDTASK(utilities, "Check Name", SEARCH_CH, true, "F_srch.ico", true);
  p.SETTASKMIMICTEXT(utilities, check, false);
  p.SETTASKMIMICTIP(utilities, check, true);
  // An empty task with no control and TASK_NONE, placed between Check Name and the account task.
  p.ADDTASK(utilities, "", 0, false, {}, false, TASK_NONE, true);
  // No control id is given; TASK_ACCOUNT makes EXECUTEACTION open the firm account update.
  p.ADDTASK(utilities, "Your A/c Details", 0, false, "F_UserC.ico", true, TASK_ACCOUNT);
  std::int32_t mail = p.ADDTASK(utilities, "Test email", TEST_EMAIL, true, "F_email.ico", true);
  p.SETTASKMIMICTEXT(utilities, mail, false);
  p.SETTASKMIMICTIP(utilities, mail, true);

  std::int32_t key = p.ADDHEADER("Key", kLight, true, "F_newdoc.ico", 16);
  p.SETALWAYSEXPANDED(key);
  p.SETHEADERWORDWRAP(key, false);
  // Each legend entry is added with an icon and tooltip and then disabled. The Key header
  // therefore explains the list's icons without any entry acting on a click.
  auto explain = [&](const char* text, const char* icon, const char* tip) {
    std::int32_t t = p.ADDTASK(key, text, 0, false, icon, true);
    p.SETTASKTOOLTIP(key, t, tip);
    p.SETDISABLED(key, t, true);
  };
  explain("CA 2006", "ca06.ico", "Incorporated under Companies Act 2006");
  explain("Submitted", "key_tick.ico", "The formation instruction has been submitted.");
  explain("Not Submitted", "key_cross.ico",
          "The formation instruction has not yet been submitted. The details can still be edited before submitting.");
  explain("Quick", "key_quick.ico",
          "The instruction is a \"Quick\" instruction and details of the directors, secretary and members has not "
          "been supplied.  The entry can be edited and the \"Quick\" flag removed and details of directors etc. "
          "supplied subsequently.");
  explain("On Hold", "key_excl.ico", "The entry has been marked as On Hold");
}

}  // namespace tq::ecorp::list
