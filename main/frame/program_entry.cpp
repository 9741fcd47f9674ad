/*
 * Starts one copy of tessalon per launch target and runs Main on the first thread. In direct mode,
 * ProgramEntry first moves into the data folder named in tessalon.ini; the single-instance name
 * comes from the direct key. A second launch returns once it has brought the running copy forward.
 * Otherwise the instance is published in runningInstance, under instanceMutex, for frameOpened,
 * which another thread may call to start listening. The Release guard clears that pointer before
 * the instance is destroyed.
 */
#include "main/frame/program_entry.h"

#include <memory>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "main/frame/Main.h"
#include "main/frame/frame_run.h"
#include "main/frame/frame_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/instance/single_instance.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/program.h"

namespace tq {

namespace {

std::mutex instanceMutex;
rt::SingleInstance* runningInstance = nullptr;

}  // namespace

// The frame is open: later launches with the same name now bring it forward.
void frameOpened(int frameThread) {
  std::lock_guard<std::mutex> lock(instanceMutex);
  if (runningInstance)
    runningInstance->listen([frameThread] { rt::post(frameThread, rt::Event{kBringForwardEvent}); });
}

void ProgramEntry() {
  DirectKey key = directModeKey();
  std::string folderAtLaunch = rt::currentFolder();
  if (key.active()) {
    GLO::OLDPATH = folderAtLaunch;
    // In direct mode, the launch folder is kept in OLDPATH and the data folder falls back to it
    // when tessalon.ini has no "datapath".
    GLO::DATAPATH = rt::getIni("install", "datapath", folderAtLaunch, "tessalon.ini");
    rt::setCurrentFolder(GLO::DATAPATH.clip());
  }
  auto instance = std::make_unique<rt::SingleInstance>(quellonIdString(key));
  // When bringing the other copy forward fails, this launch carries on as the running copy.
  if (instance->alreadyRunning() && instance->bringForwardRunningCopy()) return;
  {
    std::lock_guard<std::mutex> lock(instanceMutex);
    runningInstance = instance.get();
  }
  rt::ds_SetLogo("lock2.ico", -1);
  // The users file lives in the data folder (the rights of each data folder are its own).
  rt::ds_SetPath(rt::currentFolder());
  AppNameDesc = "tessalon";
  rt::ds_SetDefaultFont("Ms Sans Serif", 8, 400);
  struct Release {
    std::unique_ptr<rt::SingleInstance>& instance;
    // This runs however Main ends. The pointer is cleared under the lock before the instance is
    // destroyed, so frameOpened never reaches a destroyed instance.
    ~Release() {
      rt::ds_CloseTables();
      std::lock_guard<std::mutex> lock(instanceMutex);
      runningInstance = nullptr;
      instance.reset();
    }
  } release{instance};
  Main();
}

int tessalonMain(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::ui::ProgramOptions options;
  options.name = "tessalon";
  return rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { ProgramEntry(); }, options);
}

}  // namespace tq
