/*
 * Drives one run of the import program from start to end. When another copy is running and can be
 * brought forward, this copy ends with 0. Otherwise it reads the options, may empty the sync-in
 * folder, points the tables at the data folder, and requires a named outside program to report
 * ready. It then runs either the full synchronisation in the progress window or the window where
 * the user chooses companies. At the end it hands back through the CHAIN value, unless a backup
 * has taken over.
 */
#include "import/import_program.h"

#include <cstdio>
#include <filesystem>

#include "import/choose_companies_window.h"
#include "import/import_options.h"
#include "import/import_progress_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/instance/single_instance.h"
#include "runtime/shell/shell.h"
#include "runtime/storage/data_folder.h"

namespace imp {

namespace fs = std::filesystem;

namespace {

// Ends by starting the starter again, from the program folder only.
void chainBack(const ImportOptions& options, const std::string& programFolder) {
  // CHAIN is used when it holds anything but blanks, and CHAIN2 otherwise; if both are blank,
  // nothing is started.
  const std::string value = !rt::clip(options.chain).empty() ? options.chain : options.chain2;
  if (rt::clip(value).empty()) return;
  const ChainStart c = chainStart(value, programFolder);
  // A refusal always goes to stderr, but it is shown as a message only outside silent mode, so a
  // silent run never waits on a dialog.
  if (!c.refusal.empty()) {
    std::fprintf(stderr, "%s\n", c.refusal.c_str());
    if (!options.silentMode) rt::message(c.refusal, "Import Companies", rt::Icon::Exclamation);
    return;
  }
  // A failed start is only reported: chainBack returns nothing, so the exit code stays as it was.
  if (rt::shell::run(c.program, c.arguments) < 0)
    std::fprintf(stderr, "The program %s could not be started.\n", c.program.c_str());
}

// Turns the outside program's outcome into a go-ahead; each refusal is shown to the user before
// false is returned.
bool outsideProgramReady(const ImportOptions& options, const WaitClock& clock) {
  switch (RunOutsideProgram(options.thirdPartyExe, options.source, options.timeoutSeconds, clock)) {
    case OutsideProgram::Ready: return true;
    case OutsideProgram::NotFound:
      rt::message("Could not find All Company Import program file: \"" + options.thirdPartyExe + "\".",
                  "Import Companies", rt::Icon::Exclamation);
      return false;
    case OutsideProgram::NoCompanyFile:
      rt::message("There was a problem reading Company Import Data.", "Import Companies", rt::Icon::Exclamation);
      return false;
  }
  // Catches any value outside the three listed outcomes.
  return false;
}

}  // namespace

// The first part of the split value is the program and the rest are its arguments. Both paths are
// made weakly canonical before they are compared, so that a ".." cannot point outside the folder
// while still reading as inside it. For example, with folder "/opt/app", the value
// "/opt/app/../bin/x" resolves to "/opt/bin/x" and is refused.
ChainStart chainStart(const std::string& value, const std::string& programFolder) {
  ChainStart c;
  const std::vector<std::string> parts = rt::splitCommandLine(rt::clip(value));
  // A value with no parts gives a blank program and a blank refusal.
  if (parts.empty()) return c;
  c.program = parts.front();
  c.arguments.assign(parts.begin() + 1, parts.end());
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::path(rt::clip(programFolder)), ec);
  const fs::path program = fs::weakly_canonical(fs::path(c.program), ec);
  // A blank program folder refuses every program. Otherwise the program's parent must equal the
  // folder exactly, so subfolders are refused, and the program must be an existing regular file.
  if (rt::clip(programFolder).empty() || program.parent_path() != folder || !fs::is_regular_file(program, ec))
    c.refusal = "The program " + c.program + " is not in the program folder and was not started.";
  return c;
}

int RunImportProgram(const WaitClock& clock) {
  rt::SingleInstance instance("QuellonImportToVARDO");
  if (instance.alreadyRunning() && instance.bringForwardRunningCopy()) return 0;

  ImportOptions options = readImportOptions(rt::today());
  const std::string start = rt::currentFolder();
  // The sync-in files are deleted under the current folder, before the data folder is set.
  if (options.delSyncIn) DeleteSyncInFiles(rt::addSlash(start) + "SyncIn");
  const std::string dataPath = rt::clip(rt::getIni("install", "datapath", "", "tessalon.ini"));
  const std::string progPath = rt::getIni("install", "progpath", "", "tessalon.ini");
  // The tables are found in the data folder, whatever the current folder.
  rt::DataFolderScope data(dataPath.empty() ? start : dataPath);
  const std::string dataFolder = rt::dataFolder();

  // A failure here ends the program without handing back.
  if (!options.thirdPartyExe.empty() && !outsideProgramReady(options, clock)) return 1;

  int code = 0;
  if (options.fullSync) {
    const FullSyncResult r = RunFullSync(options, dataFolder, [](const ImportFiles& f, const ImportRunOptions& o) {
      return RunImportInWindow(f, o);
    });
    if (!r.filesRead) std::fprintf(stderr, "%s\n", r.problem.c_str());
    // The exit code is 1 whenever the full synchronisation did not complete, even when its files
    // were read.
    code = r.completed ? 0 : 1;
  } else if (ChooseCompaniesToImport(options) == ChooseOutcome::Backup) {
    return 0;  // backup_tq starts this program again and hands back itself
  }
  // Reached after the chooser window (except on Backup) and after a full synchronisation, whatever
  // its outcome; progpath is passed unclipped, and chainStart clips it.
  chainBack(options, progPath);
  return code;
}

}  // namespace imp
