/*
 * Holds the frame's exit steps and the reset question that feeds them. exitSteps runs once the
 * frame is done or the login failed. The reset answer takes effect only there, when the settings
 * file is deleted.
 */
#include "main/frame/exit_steps.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/queues/app_num_queue.h"
#include "main/common/side_program.h"
#include "main/frame/opening_steps.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/rights/rights.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/window.h"

namespace tq {

void askReset(FrameRun& run) {
  if (rt::message("This will reset various parameters to their defaults when the program is closed, including:||1. "
                  "the size and position of all windows|2. \"Don't show this message again\" settings|3. Date "
                  "criteria for Last Accounts, Accounts Filing, Last Annual Return||Are you sure you want to do this?",
                  "Reset Parameters", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES) {
    run.resetRequested = true;
    rt::message("The changes will take effect when you restart this program.", "Reset Parameters");
  } else {
    run.resetRequested = false;
    rt::message("The parameters will not be reset.", "Reset Parameters");
  }
}

void exitSteps(FrameRun& run, rt::ui::Window* frame) {
  closeFrameTables(run);
  // The window is closed only when it was opened and given, and the flag is cleared so it is not
  // closed twice.
  if (run.windowOpened && frame) {
    frame->close();
    run.windowOpened = false;
  }
  rt::putIni("preferences", "Mailmerge folder", GLO::DEFAULTMERGEFOLDER.str(), "tessalon.ini");
  emptyWorkFolders(true);
  // The user is logged out under the first queued app number, 0 when there is none, before the
  // queue is freed.
  int32_t appNum = AppNumQueue.records() && AppNumQueue.get(size_t(1)) ? AppNumQueue.APPNUM : 0;
  rt::ds_Logout(appNum);
  AppNumQueue.free();
  // Direct mode only restores the launch folder. Otherwise the backup is offered when the ini
  // setting, "1" when absent, is "1" and dontPromptToBackup is 0.
  if (run.direct.active()) {
    rt::setCurrentFolder(GLO::OLDPATH.clip());
  } else if (rt::getIni("preferences", "Prompt to Backup on Exit", "1", "tessalon.ini") == "1" &&
             !run.dontPromptToBackup) {
    if (rt::message("Would you like to backup your data files?", "Backup Data Files", rt::Icon::Information,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) == rt::BUTTON_YES)
      startSideProgram("Backup Data Files", "No backup was made", "backup_tq", {});
  }
  // Deleting the ini also drops the mail-merge folder written to it above.
  if (run.resetRequested) {
    std::error_code ec;
    std::filesystem::remove(rt::iniPath("tessalon.INI"), ec);
  }
}

}  // namespace tq
