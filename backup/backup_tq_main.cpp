// Entry of backup_tq: backs up and restores the data files of the current folder.
#include "backup/backup_window.h"
#include "runtime/core/cmdline.h"
#include "runtime/ui/program.h"

int main(int argc, char** argv) {
  rt::setCommandLine(argc, argv);
  rt::ui::ProgramOptions options;
  options.name = "backup_tq";
  options.iniFile = "backup_tq_windows.ini";
  return rt::ui::runProgram(argc, argv, [](const rt::ThreadParameters&) { tq::backup::BackupDataFiles(); }, options);
}
