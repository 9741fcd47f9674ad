/*
 * Runs the application frame on the first thread. It settles the run's modes, preferences and
 * folders, logs the user in, queues the app number and runs the opening steps. It then opens the
 * frame window and serves its events until the window closes, after which the exit steps run. A
 * failed login runs the exit steps with no window. Menu choices go through menuChoice. The
 * start-up splash runs on its own thread, whose id the loop keeps so it can close that window.
 */
#include "main/frame/Main.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/queues/app_num_queue.h"
#include "dictionary/services/procedures.h"
#include "main/frame/StartupSplash.h"
#include "main/frame/exit_steps.h"
#include "main/frame/frame_run.h"
#include "main/frame/frame_window.h"
#include "main/frame/opening_steps.h"
#include "main/frame/program_services.h"
#include "main/frame/program_entry.h"
#include "main/frame/startup_settings.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/shell/shell.h"

namespace tq {

namespace {

// Runs the forms or exchange program with the rights hand-over appended.
void runWithHandover(const std::string& program) {
  // The app number is the first queued record's, or 0 when the queue is empty or that record
  // cannot be read. The rights hand-over it yields is passed as the program's only argument when
  // it is not empty, and a negative run result is shown to the user.
  int32_t appNum = AppNumQueue.records() && AppNumQueue.get(size_t(1)) ? AppNumQueue.APPNUM : 0;
  std::string handover = rt::ds_Run(appNum);
  std::vector<std::string> args;
  if (!handover.empty()) args.push_back(handover);
  int rc = rt::shell::run(program, args);
  if (rc < 0) rt::message("Could not run application.  Reason : " + std::to_string(rc));
}

void menuChoice(FrameRun& run, rt::ui::Window& w, int item) {
  int32_t appNum = AppNumQueue.records() && AppNumQueue.get(size_t(1)) ? AppNumQueue.APPNUM : 0;
  switch (item) {
    case MENU_COMPANYLIST:
      startProcedure(proc::Company_List, {}, {}, {}, 25000);
      break;
    case MENU_PREFERENCES:
      callProcedure(proc::PreferencesWindow);
      // The date criteria are loaded again once the preferences window returns.
      callProcedure(proc::LoadDateCriteria);
      break;
    case MENU_PRESENTERS:
      callProcedure(proc::PresenterList);
      startProcedure(proc::CountCompanyList, "", {}, {}, 50000);
      break;
    case MENU_COMMSLOG:
      callProcedure(proc::ViewTQLog);
      break;
    case MENU_EXIT:
      // Exit only posts a close to the frame, so the close goes through the loop's
      // EVENT_CLOSEWINDOW case like any other.
      w.post(rt::EVENT_CLOSEWINDOW);
      break;
    case MENU_BLANKFORMS:
      runWithHandover(run.formsProgram);
      break;
    case MENU_DATAEXCHANGE:
      runWithHandover(run.exchangeProgram);
      break;
    case MENU_USERS:
      rt::ds_OperatorBrowse(appNum);
      break;
    case MENU_CHANGEPASSWORD:
      rt::ds_ChangePassword(appNum);
      break;
    case MENU_RESET:
      askReset(run);
      break;
    case MENU_CONTENTS:
      callProcedure(proc::ShowHelpContents);
      break;
    case MENU_CONTACT:
      startProcedure(proc::ContactInformation, {}, {}, {}, 25000);
      break;
    case MENU_ABOUT:
      startProcedure(proc::About_Tessaly, {}, {}, {}, 25000);
      break;
    default:
      break;
  }
}

// The frame's event loop; false when the frame ended without its exit steps.
bool frameLoop(FrameRun& run, rt::ui::Window& w) {
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop normally, so Main goes on to the exit steps.
    if (e.code == rt::EVENT_NONE) return true;
    switch (e.code) {
      case rt::EVENT_CLOSEDOWN:
        GLO::SHUTTINGDOWN = 1;
        break;
      case rt::EVENT_OPENWINDOW:
        run.startupThread = rt::start([](const rt::ThreadParameters&) { StartupSplash(); });
        break;
      case rt::EVENT_RESUME:
        if (COMPANYFLAG == 0) return false;
        break;
      case rt::EVENT_TIMER:
        showClock(w);
        break;
      case rt::EVENT_CLOSEWINDOW:
        // In direct mode a close keeps the frame open and passes the close on to the start-up
        // thread, if one is still held.
        if (run.direct.active()) {
          w.keepOpen();
          if (run.startupThread) rt::post(run.startupThread, rt::Event{rt::EVENT_CLOSEWINDOW});
        }
        break;
      case kSyncStartedEvent:
        w.setStatus(2, "Synchronising...");
        break;
      case kSyncEndedEvent:
        w.setStatus(2, "");
        break;
      case kBringForwardEvent:
        w.showWindow(true);
        noteFrameBroughtForward();
        break;
      default:
        break;
    }
    // The first menu choice closes the splash thread and forgets its id, so later choices post
    // nothing to it.
    if (e.code == rt::EVENT_ACCEPTED && e.control >= MENU_FILE) {
      if (run.startupThread) {
        rt::post(run.startupThread, rt::Event{rt::EVENT_CLOSEWINDOW});
        run.startupThread = 0;
      }
      menuChoice(run, w, e.control);
    }
  }
}

}  // namespace

void Main() {
  FrameRun run;
  run.direct = directModeKey();
  run.serverMode = rt::commandSwitch("/SERVERMODE");
  setFrameThread(rt::thisThread());
  plugProgramServices();
  readStartupPreferences(run);
  settleFolders(run);
  rt::ds_SetLanguage("tsln.irf");
  int32_t appNum = rt::ds_LoginText(AppNameDesc.clip() + " | Tessalon|Main", LOGINNAME.clip(), LOGINPW.clip());
  if (appNum == 0) {
    exitSteps(run, nullptr);
    return;
  }
  AppNumQueue.APPNUM = appNum;
  AppNumQueue.add();
  openingSteps(run);

  rt::ui::Window w(GLO::PRODUCTNAME.clip(), "Main");
  declareFrame(w, run);
  // The timer drives EVENT_TIMER, which refreshes the clock in the status bar.
  w.timer(100);
  w.open();
  run.windowOpened = true;
  applyFrameMode(w, run);
  showUserAndVersion(w);
  showClock(w);
  frameOpened(rt::thisThread());
  if (!frameLoop(run, w)) return;
  exitSteps(run, &w);
}

}  // namespace tq
